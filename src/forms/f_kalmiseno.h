// The main form: one field per control under the control's layout name, and the four events.
#pragma once

#include "wizard/wizard.h"

#include <memory>

namespace ui {
class Button;
class Component;
class Control;
class Edit;
class Form;
class Label;
class PageControl;
class SpinEdit;
class StaticText;
class TabSheet;
class Timer;
class Toolkit;
} // namespace ui

namespace forms {

class Tlosuj {
public:
    // Builds the form from its stored layout with the toolkit's controls and binds its events.
    explicit Tlosuj(ui::Toolkit& toolkit);
    ~Tlosuj();
    Tlosuj(const Tlosuj&) = delete;
    Tlosuj& operator=(const Tlosuj&) = delete;

    ui::Form& form() const { return *form_; }
    const wizard::Wizard& logic() const { return wizard_; }

private:
    std::unique_ptr<ui::Form> form_;

public:
    ui::PageControl* menu;
    ui::TabSheet* Uvod;
    ui::StaticText* StaticText1;
    ui::StaticText* StaticText2;
    ui::StaticText* StaticText3;
    ui::Label* Label10;
    ui::TabSheet* vyherci;
    ui::Label* Label1;
    ui::Edit* Edit1;
    ui::Edit* Edit2;
    ui::SpinEdit* SpinEdit1;
    ui::Edit* Edit3;
    ui::Edit* Edit4;
    ui::SpinEdit* SpinEdit2;
    ui::Edit* Edit5;
    ui::Edit* Edit6;
    ui::SpinEdit* SpinEdit3;
    ui::TabSheet* losuj;
    ui::Label* Label2;
    ui::Label* Label4;
    ui::Label* Label3;
    ui::Label* Label5;
    ui::Label* Label6;
    ui::Label* Label7;
    ui::Label* Label8;
    ui::Label* Label9;
    ui::Button* Button3;
    ui::Button* Button1;
    ui::Button* Button2;
    ui::Timer* Timer1;

    // Each handler hands its event to the logic; the sender is not looked at.
    void Button1Click(ui::Control* Sender);
    void Button2Click(ui::Control* Sender);
    void Button3Click(ui::Control* Sender);
    void Timer1Timer(ui::Component* Sender);

private:
    wizard::Wizard wizard_;
};

// The form unit's global form variable: the one handle on the main form from outside the form,
// set by the start-up for the whole run. Nothing in the program reads it today; it is where code
// that must reach the running form (a debugger, a probe) finds it.
extern Tlosuj* losuj;

} // namespace forms
