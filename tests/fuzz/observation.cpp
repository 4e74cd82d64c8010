/*
 * Takes a snapshot of the program through the driver's read-only queries and formats it for
 * messages. The model compares its own state with the snapshot, and takes the winner's name, town
 * and amount from one made before the press.
 */
#include "fuzz/observation.h"

#include <sstream>

namespace fuzz {

Observation observe(const behaviour::Driver& d) {
    Observation o;
    o.page = d.shownPage();
    o.backShown = d.shown("Button1");
    o.backEnabled = d.enabled("Button1");
    o.nextShown = d.shown("Button2");
    o.nextEnabled = d.enabled("Button2");
    o.drawShown = d.shown("Button3");
    o.drawEnabled = d.enabled("Button3");
    o.drawCaption = d.text("Button3");
    o.lines = {d.text("Label3"), d.text("Label6"), d.text("Label8")};
    o.congratulation = d.shown("Label9");
    o.racing = d.tickerRunning();
    o.number = d.text("Label2");
    o.focused = d.focused();
    // The edit boxes alternate between name and town: Edit1 and Edit2 belong to row 0, Edit3 and
    // Edit4 to row 1. The three arrays must keep the same row order, because the model reads them
    // with one index.
    o.names = {d.text("Edit1"), d.text("Edit3"), d.text("Edit5")};
    o.towns = {d.text("Edit2"), d.text("Edit4"), d.text("Edit6")};
    o.amounts = {d.text("SpinEdit1"), d.text("SpinEdit2"), d.text("SpinEdit3")};
    return o;
}

// Puts the state on a single line, parts separated by semicolons. The typed names, towns and
// amounts are left out.
std::string describe(const Observation& o) {
    std::ostringstream out;
    out << "page " << o.page << "; Back " << (o.backShown ? "shown" : "hidden") << '/'
        << (o.backEnabled ? "enabled" : "disabled") << "; Next "
        << (o.nextShown ? "shown" : "hidden") << '/' << (o.nextEnabled ? "enabled" : "disabled")
        << "; Draw " << (o.drawShown ? "shown" : "hidden") << '/'
        << (o.drawEnabled ? "enabled" : "disabled") << " \"" << o.drawCaption << "\"; lines [\""
        << o.lines[0] << "\", \"" << o.lines[1] << "\", \"" << o.lines[2] << "\"]; congratulation "
        << o.congratulation << "; racing " << o.racing << "; number " << o.number << "; focus \""
        << o.focused << '"';
    return out.str();
}

} // namespace fuzz
