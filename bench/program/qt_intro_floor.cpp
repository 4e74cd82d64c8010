// The same-screen floor on Qt: a window that shows the program's first screen (three sunken
// boxes of wrapped text, the credit line, Back disabled and Next) and nothing else: no logic, no
// hidden pages, no accessibility of its own. It stays until it is ended. Its first paint, against
// the program's, measured from outside (first_damage.cpp), is what the program's own work costs.
#include "intro_screen.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Kalmiseno"));
    const ui::LayoutRow& form = forms::losujLayout().front();
    window.resize(form.rect.width - 8, form.rect.height - 27); // the client area, about
    for (const bench::ShownItem& item : bench::introScreen()) {
        const QString text =
            QString::fromUtf8(item.row->text.data(), static_cast<qsizetype>(item.row->text.size()));
        QWidget* widget = nullptr;
        if (item.row->kind == ui::ControlKind::Button) {
            auto* button = new QPushButton(text, &window);
            button->setEnabled(item.row->enabled);
            widget = button;
        } else {
            auto* label = new QLabel(text, &window);
            label->setWordWrap(item.row->wordWrap);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            if (item.row->sunken)
                label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            QPalette palette = label->palette();
            palette.setColor(
                QPalette::WindowText,
                QColor(item.font.color.red, item.font.color.green, item.font.color.blue));
            label->setPalette(palette);
            widget = label;
        }
        // The stand-ins the program draws these faces with on Linux.
        QFont font(item.font.face == "Bookman Old Style" ? QStringLiteral("URW Bookman")
                                                         : QStringLiteral("Liberation Sans"));
        font.setPixelSize(item.font.height);
        font.setBold(item.font.bold);
        widget->setFont(font);
        widget->setGeometry(item.place.left, item.place.top, item.place.width, item.place.height);
    }
    window.show();
    return QApplication::exec();
}
