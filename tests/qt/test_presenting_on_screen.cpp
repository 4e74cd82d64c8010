// Presenting on a real X display with a window manager, read from the screen: where every control
// of every page stands and how large its font is, as the window maps them to the screen and a
// screen reader reads them; the pixels around the contents and the big number's height in a
// screenshot; the margins around what shows, read from the pixels; which monitor F5 and F11
// cover when there are two; the pointer, as the X server shows it. run_on_desktop.sh gives each run
// its screen (--screen) or its monitors (--monitors).
#include "window_fixture.h"

#include "behaviour/behaviour_suite.h"
#include "forms/f_kalmiseno_layout.h"
#include "ui/presenting.h"
#include "ui/qt/fonts.h"
#include "ui/qt/layout_metrics.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QtTest/QTest>

// Xlib last: its macros (None, Bool) would meet Qt's names.
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

using behaviour::Key;
using behaviour::ShowKey;

// What the presenting rule gives for the screens the tests run on: the big number's font, a
// winner line's font and the form's place on the monitor while Back and Next show.
struct Expected {
    QSize monitor;
    int numberFont;
    int winnerLineFont;
    QRect contents;
};
constexpr std::array expectations{
    Expected{{1024, 768}, 127, 30, {11, 53, 977, 648}},     // the width binds: 1.58
    Expected{{1920, 1080}, 200, 48, {167, 18, 1545, 1024}}, // the height binds: 2.50
    Expected{{3840, 2160}, 401, 95, {335, 36, 3090, 2048}}, // 5.01
    Expected{{1280, 1024}, 158, 38, {13, 99, 1222, 810}},   // the projector beside a laptop
};

std::optional<Expected> expectedOn(QSize monitor) {
    for (const Expected& e : expectations) {
        if (e.monitor == monitor)
            return e;
    }
    return std::nullopt;
}

QImage screenArea(QScreen& screen, const QRect& global) {
    const QRect local = global.translated(-screen.geometry().topLeft());
    return screen.grabWindow(0, local.x(), local.y(), local.width(), local.height()).toImage();
}

// Where the pixels of exactly this colour lie in the image: how high and wide its ink stands.
QRect inkOf(const QImage& image, QColor colour) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == colour.rgb())
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// Where the pixels that differ from the colour lie in the image: what shows on it.
QRect inkOtherThan(const QImage& image, QColor colour) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != colour.rgb())
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// The pixels of the image outside the rectangle that differ from the colour.
int pixelsOtherThan(const QImage& image, const QRect& inside, QColor colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!inside.contains(x, y) && image.pixel(x, y) != colour.rgb())
                ++count;
        }
    }
    return count;
}

// The font a row shows in: its own, or the nearest parent's, or the window's.
std::optional<ui::LayoutFont> ownFontOf(const ui::LayoutRow& row) {
    const auto layout = forms::losujLayout();
    const ui::LayoutRow* at = &row;
    while (!at->font && !at->parent.empty()) {
        for (const ui::LayoutRow& candidate : layout) {
            if (candidate.name == at->parent && candidate.kind != ui::ControlKind::Form)
                at = &candidate;
        }
    }
    return at->font;
}

// What the X server itself shows, through a connection of the test's own, as any program on the
// display can read it: where a window and its window manager's frame stand, and the pointer.
class XServer {
public:
    XServer() : display_(XOpenDisplay(nullptr)) {}
    ~XServer() {
        if (display_ != nullptr)
            XCloseDisplay(display_);
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool open() const { return display_ != nullptr; }

    // The window's own rectangle on the screen.
    QRect windowRect(WId id) const { return rectOnRoot(static_cast<Window>(id)); }
    // The rectangle of the window with everything the window manager put around it.
    QRect frameRect(WId id) const {
        Window window = static_cast<Window>(id);
        for (;;) {
            Window root = 0;
            Window parent = 0;
            Window* children = nullptr;
            unsigned int count = 0;
            if (XQueryTree(display_, window, &root, &parent, &children, &count) == 0)
                return {};
            if (children != nullptr)
                XFree(children);
            if (parent == root)
                return rectOnRoot(window);
            window = parent;
        }
    }

    // Whether the cursor shown has a pixel that is not wholly transparent.
    bool pointerShows() const {
        XFixesCursorImage* image = XFixesGetCursorImage(display_);
        if (image == nullptr)
            return false;
        bool visible = false;
        for (int i = 0; i < image->width * image->height && !visible; ++i)
            visible = (image->pixels[i] >> 24) != 0;
        XFree(image);
        return visible;
    }
    // The pointer moved by a person's mouse, through the X server (xdotool).
    static void movePointerTo(QPoint point) {
        QProcess::execute(
            QStringLiteral("xdotool"),
            {QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y())});
    }

private:
    QRect rectOnRoot(Window window) const {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display_, window, &attributes) == 0)
            return {};
        int x = 0;
        int y = 0;
        Window child = 0;
        XTranslateCoordinates(display_, window, attributes.root, 0, 0, &x, &y, &child);
        return {x, y, attributes.width, attributes.height};
    }

    Display* display_;
};

class Presenting : public WindowTest {
protected:
    QScreen& monitorOfWindow() const { return *window.screen(); }

    // As the X server has it: the window covers its monitor, and nothing of a frame is left.
    bool presentingOnTheServer() const {
        const QRect frame = server.frameRect(window.winId());
        return frame == server.windowRect(window.winId()) && frame == window.screen()->geometry();
    }
    // The X server's word, and then the program's: it has taken in its new size and place.
    void waitUntilPresenting(bool presenting) {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return presentingOnTheServer() == presenting &&
                       window.isFullScreen() == presenting &&
                       window.geometry() == server.windowRect(window.winId());
            },
            10'000))
            << (presenting ? "the window never covered its monitor" : "the window never came back");
    }
    // The window's outer rectangle, frame included, as the X server has it.
    QRect frameOnTheServer() const { return server.frameRect(window.winId()); }

    XServer server;

    // Every control shown on the page, where the presenting rule puts it on the monitor, in the
    // font it gives, as the window places it on the screen and a screen reader reads it.
    void expectPlacesAndFonts(const char* page, const ui::LayoutScale& scale, QPoint contents) {
        int checked = 0;
        for (const ui::LayoutRow& row : forms::losujLayout().subspan(1)) {
            const bool onPage =
                row.parent == page || (row.parent.empty() && driver.shown(row.name));
            if (!onPage || !driver.shown(row.name) || row.kind == ui::ControlKind::PageControl)
                continue;
            const std::string where = std::string(page) + ", " + std::string(row.name);
            const QWidget& w = widget(row.name);
            const QRect design = ui::qt::toQRect(scale.rect(row.rect));
            // The page control's frame lies between the page and the window: a page's controls
            // are placed from the page's corner.
            const QPoint origin =
                row.parent.empty() ? contents : widget(row.parent).mapToGlobal(QPoint(0, 0));
            const QRect onScreen(w.mapToGlobal(QPoint(0, 0)), w.size());
            EXPECT_EQ(onScreen.topLeft(), origin + design.topLeft()) << where;
            if (!row.autoSize) {
                EXPECT_EQ(onScreen.size(), design.size()) << where;
            }
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&widget(row.name));
            ASSERT_NE(read, nullptr) << where;
            EXPECT_EQ(read->rect(), onScreen) << where << ": as a screen reader reads it";
            const std::optional<ui::LayoutFont> font = ownFontOf(row);
            const int pixels = font ? scale.fontPixels(font->height) : scale.formFontPixels(11);
            EXPECT_EQ(QFontInfo(w.font()).pixelSize(), pixels) << where;
            ++checked;
        }
        EXPECT_GE(checked, 4) << page;
    }

    // Checks all of the page presented on the window's monitor; returns the scale it was checked
    // at.
    ui::LayoutScale checkPresentingPage(const char* page) {
        QScreen& monitor = monitorOfWindow();
        const QRect area = monitor.geometry();
        const ui::Size size{area.width(), area.height()};
        const ui::LayoutScale scale =
            ui::presentingScale(form.scale(), ui::designBox(forms::losujLayout()), size);
        const bool navigationShows = driver.shown("Button1") && driver.shown("Button2");
        const ui::Rect shownBox = ui::designBox(
            forms::losujLayout(), [&](std::string_view name) { return driver.shown(name); });
        const QRect contents = ui::qt::toQRect(ui::presentedContents(scale, shownBox, size));
        EXPECT_EQ(frameOnTheServer(), area) << page << ": the whole monitor, no frame";
        EXPECT_EQ(server.windowRect(window.winId()), area) << page;
        EXPECT_EQ(widget("menu").mapToGlobal(QPoint(0, 0)),
                  area.topLeft() + contents.topLeft() +
                      ui::qt::toQRect(scale.rect({16, 8, 0, 0})).topLeft())
            << page << ": the page area where the rule puts it; the window at "
            << window.geometry().x() << "," << window.geometry().y() << " "
            << window.geometry().width() << "x" << window.geometry().height()
            << ", its viewport at " << scrollAreaOf(window).viewport()->geometry().x() << ","
            << scrollAreaOf(window).viewport()->geometry().y() << " "
            << scrollAreaOf(window).viewport()->width() << "x"
            << scrollAreaOf(window).viewport()->height() << ", the contents at "
            << window.clientArea().pos().x() << "," << window.clientArea().pos().y() << " "
            << window.clientArea().width() << "x" << window.clientArea().height();
        expectPlacesAndFonts(page, scale, area.topLeft() + contents.topLeft());
        if (const std::optional<Expected> e = expectedOn(area.size())) {
            if (navigationShows) {
                EXPECT_EQ(contents, e->contents) << page;
            }
            // Where they show: a page not shown takes its scale when it next shows.
            if (driver.shown("Label2")) {
                EXPECT_EQ(QFontInfo(widget("Label2").font()).pixelSize(), e->numberFont);
                EXPECT_EQ(QFontInfo(widget("Label3").font()).pixelSize(), e->winnerLineFont);
            }
        }
        // Around the contents, the monitor shows the form's own colour and nothing else.
        const QColor face = window.palette().color(QPalette::Window);
        QImage shown;
        const bool painted = QTest::qWaitFor(
            [&] {
                shown = screenArea(monitor, area);
                return pixelsOtherThan(shown, contents, face) == 0;
            },
            10'000);
        EXPECT_TRUE(painted) << page << ": " << pixelsOtherThan(shown, contents, face)
                             << " pixels around the contents are not the form's colour";
        expectCentredClearOfTheEdges(page, shown);
        return scale;
    }

    // What shows on the monitor (every pixel not in the form's colour: the pages' frame, and
    // Back and Next while they show) has equal margins left and right and top and bottom, a few
    // pixels apart at most, and none of it lies in the outer 3.5% of the monitor.
    void expectCentredClearOfTheEdges(const char* page, const QImage& monitor) {
        const QRect ink = inkOtherThan(monitor, window.palette().color(QPalette::Window));
        ASSERT_FALSE(ink.isEmpty()) << page;
        const int left = ink.left();
        const int right = monitor.width() - 1 - ink.right();
        const int top = ink.top();
        const int bottom = monitor.height() - 1 - ink.bottom();
        std::cout << page << " at " << monitor.width() << "x" << monitor.height()
                  << ": margins left " << left << ", right " << right << ", top " << top
                  << ", bottom " << bottom << "\n";
        EXPECT_LE(std::abs(left - right), 3) << page << ": left and right";
        EXPECT_LE(std::abs(top - bottom), 3) << page << ": top and bottom";
        EXPECT_GE(std::min(left, right) * 1000, monitor.width() * ui::unsafeEdgePerMille) << page;
        EXPECT_GE(std::min(top, bottom) * 1000, monitor.height() * ui::unsafeEdgePerMille) << page;
    }
};

// At each screen's size: the three pages scaled and centred, the same factor throughout, the
// number drawn larger by it, and the window back as it was at Esc.
TEST_F(Presenting, EveryPageScaledAndCentredOnTheScreen) {
    ASSERT_TRUE(server.open());
    const QRect windowed = frameOnTheServer();
    driver.pressShowKey(ShowKey::F5);
    waitUntilPresenting(true);
    const ui::LayoutScale scale = checkPresentingPage("Uvod");
    // Every text of the intro is drawn at its new size, in its own colour: a toolkit that draws
    // large glyphs another way must still draw them.
    for (const auto& [name, colour] :
         {std::pair{"StaticText1", QColor(0, 128, 0)}, std::pair{"StaticText2", QColor(0, 0, 255)},
          std::pair{"StaticText3", QColor(0, 0, 255)}}) {
        const QWidget& text = widget(name);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const QRect shown(text.mapToGlobal(QPoint(0, 0)), text.size());
                return inkOf(screenArea(monitorOfWindow(), shown), colour).height() >
                       scale.fontPixels(13);
            },
            10'000))
            << name << ": its lines show";
    }
    driver.pressShowKey(ShowKey::F11);
    waitUntilPresenting(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return frameOnTheServer() == windowed; }, 10'000))
        << "the window's place and size come back";

    toWinnersPage();
    driver.pressShowKey(ShowKey::F5);
    waitUntilPresenting(true);
    checkPresentingPage("vyherci");
    driver.press(Key::Escape);
    waitUntilPresenting(false);

    // The number's height on the screen, windowed and presenting: larger by the factor. Its
    // digits stand whole in their grey panel, with room below them (a face with other line
    // metrics would push them down against its bottom edge and cut them off).
    driver.click("Button2");
    const QColor lime(0, 255, 0);
    const auto numberHeight = [&] {
        const QWidget& number = widget("Label2");
        const QRect ink = inkOf(
            screenArea(monitorOfWindow(), QRect(number.mapToGlobal(QPoint(0, 0)), number.size())),
            lime);
        EXPECT_TRUE(ink.isEmpty() || ink.bottom() < number.height() * 0.95)
            << "the digits reach down to row " << ink.bottom() << " of the panel's "
            << number.height();
        return ink.height();
    };
    int windowedHeight = 0;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (windowedHeight = numberHeight()) > 0; }, 10'000));
    driver.pressShowKey(ShowKey::F5);
    waitUntilPresenting(true);
    checkPresentingPage("losuj");
    int presentingHeight = 0;
    const double factor = scale.length(100'000) / 100'000.0;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            presentingHeight = numberHeight();
            return std::abs(presentingHeight - windowedHeight * factor) <= 0.04 * presentingHeight;
        },
        10'000))
        << "the number is " << presentingHeight << " pixels high, " << windowedHeight
        << " windowed, the factor " << factor;
    const QRect area = monitorOfWindow().geometry();
    std::cout << "At " << area.width() << "x" << area.height() << ": factor " << factor
              << ", the big number's font " << QFontInfo(widget("Label2").font()).pixelSize()
              << " px and its digits " << presentingHeight << " px high (" << windowedHeight
              << " windowed), a winner line's font "
              << QFontInfo(widget("Label3").font()).pixelSize() << " px\n";

    // The picture for people: two winners drawn, the number stopped at the second.
    if (area.size() == QSize(1920, 1080)) {
        driver.pressShowKey(ShowKey::PageDown);
        driver.tick();
        driver.pressShowKey(ShowKey::PageDown); // the first winner
        driver.pressShowKey(ShowKey::PageDown);
        driver.tick();
        driver.tick();
        driver.pressShowKey(ShowKey::PageDown); // the second
        ASSERT_EQ(driver.text("Label2"), "86104845");
        ASSERT_EQ(driver.text("Label6"), behaviour::secondWinnerLine);
        const QWidget& number = widget("Label2");
        const QRect numberArea(number.mapToGlobal(QPoint(0, 0)) - area.topLeft(), number.size());
        QImage picture;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                picture = screenArea(monitorOfWindow(), area);
                return inkOf(picture.copy(numberArea), lime).width() > numberArea.width() / 2;
            },
            10'000))
            << "all eight digits show";
        QDir().mkpath(QStringLiteral(KALMISENO_SCREENSHOT_DIR));
        EXPECT_TRUE(picture.save(QStringLiteral(KALMISENO_SCREENSHOT_DIR "/6-presenting.png")));
    }
    driver.press(Key::Escape);
    waitUntilPresenting(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return frameOnTheServer() == windowed; }, 10'000))
        << "the window's place and size come back";
}

// A page that was not shown when presenting started or ended takes the scale of the moment when
// it shows: presenting, the intro reached with Back from the winners page; windowed again, the
// winners page reached with Next from the intro.
TEST_F(Presenting, APageShownLaterShowsAtTheScaleOfTheMoment) {
    ASSERT_TRUE(server.open());
    toWinnersPage();
    driver.pressShowKey(ShowKey::F5);
    waitUntilPresenting(true);
    driver.click("Button1");
    ASSERT_TRUE(driver.shown("StaticText1"));
    checkPresentingPage("Uvod");
    driver.press(Key::Escape);
    waitUntilPresenting(false);
    toWinnersPage();
    ASSERT_TRUE(driver.shown("Edit1"));
    expectPlacesAndFonts("vyherci", form.scale(), window.clientArea().mapToGlobal(QPoint(0, 0)));
}

// Two monitors side by side, a laptop's (the primary one) and a projector's: F5 presents on the
// projector wherever the window stands, F11 on the monitor that holds most of the window, each
// covering that monitor alone; Esc brings the window back where it was.
TEST_F(Presenting, F5CoversTheProjectorAndF11TheWindowsMonitorOnly) {
    const QList<QScreen*> monitors = QGuiApplication::screens();
    ASSERT_EQ(monitors.size(), 2) << "run with two monitors (run_on_desktop.sh --monitors)";
    QScreen* laptop = QGuiApplication::primaryScreen();
    ASSERT_EQ(laptop, monitors.front()) << "the laptop's monitor is the primary one";
    QScreen* projector = monitors.back();
    const auto presentAndBack = [&](ShowKey key, QScreen* expected) {
        const QRect windowed = frameOnTheServer();
        driver.pressShowKey(key);
        waitUntilPresenting(true);
        EXPECT_EQ(window.screen(), expected);
        checkPresentingPage("Uvod");
        for (const QScreen* other : monitors) {
            if (other != expected) {
                EXPECT_FALSE(frameOnTheServer().intersects(other->geometry()))
                    << "nothing of the window on " << other->name().toStdString();
            }
        }
        driver.press(Key::Escape);
        waitUntilPresenting(false);
        EXPECT_TRUE(QTest::qWaitFor([&] { return frameOnTheServer() == windowed; }, 10'000))
            << "the window comes back where it was";
    };
    struct Place {
        const char* what;
        std::optional<QPoint> at; // none: where the window opens, centred on the whole desktop
        QScreen* holdingMost;
    };
    const QRect second = projector->geometry();
    const Place places[] = {
        {"where it opens", std::nullopt, laptop},
        {"dragged onto the projector", second.topLeft() + QPoint(200, 300), projector},
        {"straddling, most on the laptop", second.topLeft() + QPoint(-400, 300), laptop},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.what);
        if (place.at) {
            // QWidget::move places the frame by the frame margins the toolkit last heard of. Just
            // after Esc those may still be the full screen's (none), and the window would land a
            // frame's width off; so wait until the toolkit and the server agree on the frame.
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return window.frameGeometry() == frameOnTheServer(); }, 20000))
                << "the toolkit's frame and the server's differ";
            window.move(*place.at);
            // A window manager on a busy machine may take seconds to place it.
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return frameOnTheServer().topLeft() == *place.at; }, 20000))
                << "the frame stands at " << frameOnTheServer().x() << "," << frameOnTheServer().y()
                << ", the window at " << window.geometry().x() << "," << window.geometry().y();
        }
        presentAndBack(ShowKey::F5, projector);
        presentAndBack(ShowKey::F11, place.holdingMost);
    }
}

// Presenting, the pointer hides over the window once it has rested for two seconds, and shows at
// the first movement; windowed, it never hides.
TEST_F(Presenting, ThePointerHidesAtRestAndShowsWhenItMoves) {
    ASSERT_TRUE(server.open());
    const auto restingHides = [&](QElapsedTimer& resting) {
        const bool hidden = QTest::qWaitFor([&] { return !server.pointerShows(); }, 10'000);
        // A millisecond or so of rounding between the two clocks, no more.
        EXPECT_GE(resting.elapsed(), ui::pointerIdleMilliseconds - 10) << "hidden too soon";
        return hidden;
    };
    XServer::movePointerTo(window.geometry().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.pointerShows(); }));
    driver.pressShowKey(ShowKey::F5);
    waitUntilPresenting(true);
    QElapsedTimer resting;
    XServer::movePointerTo(window.geometry().center() + QPoint(10, 10));
    resting.start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.pointerShows(); })) << "a movement shows it";
    EXPECT_TRUE(restingHides(resting)) << "hidden, and not before two seconds of rest";

    XServer::movePointerTo(window.geometry().center() + QPoint(40, 20));
    resting.start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.pointerShows(); })) << "the first movement";
    EXPECT_TRUE(restingHides(resting)) << "hidden again";

    driver.press(Key::Escape);
    waitUntilPresenting(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.pointerShows(); }))
        << "back when presenting ends";
    // Windowed, it rests as long as it likes: it is still there after more than the idle time.
    XServer::movePointerTo(window.geometry().center());
    QTest::qWait(ui::pointerIdleMilliseconds + 500);
    EXPECT_TRUE(server.pointerShows()) << "windowed, the pointer never hides";
}

} // namespace
