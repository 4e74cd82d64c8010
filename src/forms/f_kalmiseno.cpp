/*
 * Builds the main form from the stored layout, looks up every control by its layout name, and
 * passes the ones the wizard needs to it as a View. From then on this class decides nothing
 * itself: a click or timer tick reaches a bound lambda, then a handler, then one call on the
 * wizard. Construction order carries the design, since the form must exist before the lookups and
 * the lookups before the View.
 */
#include "forms/f_kalmiseno.h"

#include "forms/f_kalmiseno_layout.h"
#include "ui/form.h"

namespace forms {

// Null until the start-up assigns it. Inside Tlosuj the plain name means the tab sheet member,
// which hides this pointer.
Tlosuj* losuj = nullptr;

namespace {
// Dereferences the control pointers, so it may run only once they are set.
wizard::View viewOf(const Tlosuj& f) {
    // Each winners row pairs the name, town and amount fields with the draw page label beside that
    // winner's title: Label3, Label6, Label8.
    return wizard::View{
        .form = f.form(),
        .pages = *f.menu,
        .introPage = *f.Uvod,
        .winnersPage = *f.vyherci,
        .drawPage = *f.losuj,
        .back = *f.Button1,
        .next = *f.Button2,
        .draw = *f.Button3,
        .winners = {{{*f.Edit1, *f.Edit2, *f.SpinEdit1, *f.Label3},
                     {*f.Edit3, *f.Edit4, *f.SpinEdit2, *f.Label6},
                     {*f.Edit5, *f.Edit6, *f.SpinEdit3, *f.Label8}}},
        .racingNumber = *f.Label2,
        .congratulation = *f.Label9,
        .ticker = *f.Timer1,
    };
}
} // namespace

// Members are initialised in the header's declaration order: form_ first, wizard_ last. Moving
// wizard_ above the pointers would hand viewOf unset ones. The strings must match the layout's
// names.
Tlosuj::Tlosuj(ui::Toolkit& toolkit)
    : form_(toolkit.createForm(losujLayout())), menu(&form_->get<ui::PageControl>("menu")),
      Uvod(&form_->get<ui::TabSheet>("Uvod")),
      StaticText1(&form_->get<ui::StaticText>("StaticText1")),
      StaticText2(&form_->get<ui::StaticText>("StaticText2")),
      StaticText3(&form_->get<ui::StaticText>("StaticText3")),
      Label10(&form_->get<ui::Label>("Label10")), vyherci(&form_->get<ui::TabSheet>("vyherci")),
      Label1(&form_->get<ui::Label>("Label1")), Edit1(&form_->get<ui::Edit>("Edit1")),
      Edit2(&form_->get<ui::Edit>("Edit2")), SpinEdit1(&form_->get<ui::SpinEdit>("SpinEdit1")),
      Edit3(&form_->get<ui::Edit>("Edit3")), Edit4(&form_->get<ui::Edit>("Edit4")),
      SpinEdit2(&form_->get<ui::SpinEdit>("SpinEdit2")), Edit5(&form_->get<ui::Edit>("Edit5")),
      Edit6(&form_->get<ui::Edit>("Edit6")), SpinEdit3(&form_->get<ui::SpinEdit>("SpinEdit3")),
      losuj(&form_->get<ui::TabSheet>("losuj")), Label2(&form_->get<ui::Label>("Label2")),
      Label4(&form_->get<ui::Label>("Label4")), Label3(&form_->get<ui::Label>("Label3")),
      Label5(&form_->get<ui::Label>("Label5")), Label6(&form_->get<ui::Label>("Label6")),
      Label7(&form_->get<ui::Label>("Label7")), Label8(&form_->get<ui::Label>("Label8")),
      Label9(&form_->get<ui::Label>("Label9")), Button3(&form_->get<ui::Button>("Button3")),
      Button1(&form_->get<ui::Button>("Button1")), Button2(&form_->get<ui::Button>("Button2")),
      Timer1(&form_->get<ui::Timer>("Timer1")), wizard_(viewOf(*this)) {
    // These four events, and no others, are bound.
    Button1->setOnClick([this] { Button1Click(Button1); });
    Button2->setOnClick([this] { Button2Click(Button2); });
    Button3->setOnClick([this] { Button3Click(Button3); });
    // The layout stores Timer1 disabled, so binding it here does not start the ticking.
    Timer1->setOnTimer([this] { Timer1Timer(Timer1); });
}

// Defined here because the header only forward-declares ui::Form, and unique_ptr needs the
// complete type to delete it. wizard_ goes before form_.
Tlosuj::~Tlosuj() = default;

void Tlosuj::Button1Click(ui::Control* /*Sender*/) {
    wizard_.back();
}
void Tlosuj::Button2Click(ui::Control* /*Sender*/) {
    wizard_.next();
}
void Tlosuj::Button3Click(ui::Control* /*Sender*/) {
    wizard_.draw();
}
void Tlosuj::Timer1Timer(ui::Component* /*Sender*/) {
    wizard_.tick();
}

} // namespace forms
