// The preview of TPages: zoom values and modes, the mouse zoom steps, paging
// with the keys and the wheel across page boundaries.
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "pages/pages.h"
#include "platform/screen.h"
#include "tests/support/recordingprinter.h"

// Fixture shared by the preview tests: a shown 600 by 400 TPages on a recording printer, with the
// screen fixed at 96 pixels per inch. OnZoomChanged appends each new zoom to zoomEvents and
// OnPreviewPageChanged counts into pageEvents, so tests can check both the values and how many
// notifications fired.
class PreviewTest : public ::testing::Test {
protected:
    PreviewTest()
    {
        pages.resize(600, 400);
        pages.show();
        // Waits until the window is really on screen, so size-dependent zoom and scroll ranges
        // exist before any test reads them.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&pages));
        pages.OnZoomChanged = [this](int zoom, TZoomStatus) { zoomEvents.push_back(zoom); };
        pages.OnPreviewPageChanged = [this] { ++pageEvents; };
    }

    // Each page gets one text line, and every page but the last is followed by SkipLines(1000),
    // which pushes the next text onto a new page. With count 3 there are two skips and three
    // pages, which the assertion confirms.
    void ComposePages(int count)
    {
        pages.StartDocument();
        for (int page = 1; page <= count; ++page) {
            pages.WriteText("strona " + std::to_string(page));
            if (page < count)
                pages.SkipLines(1000);
        }
        pages.FinishDocument();
        // ASSERT in a void helper only returns from the helper, so a wrong page count is reported
        // but the calling test still runs on.
        ASSERT_EQ(pages.PageCount(), count);
    }

    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&pages, Qt::Key(key), modifiers);
    }

    // Members are built in declaration order, so the 96 ppi override is in place before the
    // printer and the preview are created, and it is removed only after both are destroyed.
    ScopedScreenPixelsPerInch ppi{96};
    RecordingPrinter printer;
    TPages pages{printer};
    std::vector<int> zoomEvents;
    int pageEvents = 0;
};

// Setting 50 first gives a known starting zoom. Each rejected value, and 50 itself because it is
// unchanged, must leave the zoom alone and raise no event. The values 5, 9 and 201 lie on either
// side of the accepted span, and -3 falls past the two negative mode codes.
TEST_F(PreviewTest, ZoomValuesOutsideTheRangeAreIgnoredSilently)
{
    pages.SetZoom(50);
    zoomEvents.clear();
    for (int value : {5, 0, 201, -3, 9, 50}) {
        pages.SetZoom(value);
        EXPECT_EQ(pages.Zoom(), 50) << value;
    }
    EXPECT_TRUE(zoomEvents.empty());
    EXPECT_EQ(pages.ZoomStatus(), zsPercent);
    pages.SetZoom(200);
    EXPECT_EQ(zoomEvents, std::vector<int>{200});
    // The page box is the page width scaled to the current zoom plus 20 more pixels.
    EXPECT_EQ(pages.PageBox()->width(), pages.ScaleX(pages.PageWidth()) + 20);
}

// A zoom of -1 selects width mode and -2 selects fit mode. Both recompute the zoom after a resize,
// which arrives through the event loop, hence the qWaitFor. At 2400 pixels wide, width mode
// exceeds 200, while a 60 by 60 window drives fit mode down to its floor of 10.
TEST_F(PreviewTest, FitModesFollowTheWindow)
{
    ComposePages(1);
    pages.SetZoom(-1);
    EXPECT_EQ(pages.ZoomStatus(), zsWidth);
    const int narrow = pages.Zoom();
    pages.resize(2400, 400);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pages.Zoom() != narrow; }));
    EXPECT_GT(pages.Zoom(), 200) << "the width mode has no upper bound";
    pages.SetZoom(-2);
    EXPECT_EQ(pages.ZoomStatus(), zsFit);
    pages.resize(60, 60);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pages.Zoom() == 10; })) << "the fit mode never goes below 10";
}

TEST_F(PreviewTest, MouseZoomStepsInTensAndStopsAtTheLimits)
{
    ComposePages(1);
    struct Case {
        int from;
        Qt::MouseButton button;
        int to;
        bool repeating;
    };
    // Left presses zoom in and right presses zoom out. Starting from 45 or from 55, one press
    // lands on 60, and 195 is capped at 200. Pressing right from 25 stops at 20, the lowest zoom
    // the mouse reaches. Cases marked not repeating already sit at a limit.
    const Case cases[] = {
        {45, Qt::LeftButton, 60, true},  {55, Qt::LeftButton, 60, true},  {195, Qt::LeftButton, 200, true},
        {200, Qt::LeftButton, 200, false}, {25, Qt::RightButton, 20, true}, {20, Qt::RightButton, 20, false},
    };
    for (const Case &c : cases) {
        pages.SetZoom(c.from);
        QTest::mousePress(pages.PageBox(), c.button, Qt::NoModifier, QPoint(30, 30));
        EXPECT_EQ(pages.Zoom(), c.to) << c.from;
        // While the button is held, a repeat timer keeps stepping. At a limit, its first tick must
        // find no further step and stop the timer by itself.
        if (!c.repeating) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !pages.RepeatTimer().isActive(); }))
                << c.from << ": the first repeat finds the limit and stops";
        }
        EXPECT_EQ(pages.Zoom(), c.to) << c.from;
        // Releasing the button must always stop the repeat timer, whether or not it had stopped on
        // its own.
        QTest::mouseRelease(pages.PageBox(), c.button, Qt::NoModifier, QPoint(30, 30));
        EXPECT_FALSE(pages.RepeatTimer().isActive());
    }
}

// Down at the bottom of page 2 moves to the top of page 3, and Up at the top of page 3 returns to
// the bottom of page 2. A second Up, now below the top, only scrolls within page 2.
TEST_F(PreviewTest, DownAndUpCrossPageBoundaries)
{
    ComposePages(3);
    pages.SetZoom(100);
    pages.SetPreviewPage(2);
    pages.SetVertPosition(pages.verticalScrollBar()->maximum());
    Key(Qt::Key_Down);
    EXPECT_EQ(pages.PreviewPage(), 3);
    EXPECT_EQ(pages.VertPosition(), 0) << "the next page shows from its top";
    Key(Qt::Key_Up);
    EXPECT_EQ(pages.PreviewPage(), 2);
    EXPECT_EQ(pages.VertPosition(), pages.verticalScrollBar()->maximum()) << "the previous page shows its bottom";
    Key(Qt::Key_Up);
    EXPECT_EQ(pages.PreviewPage(), 2) << "within a page the keys scroll";
    EXPECT_LT(pages.VertPosition(), pages.verticalScrollBar()->maximum());

    // An angle delta of (0, -120) is one standard wheel notch turned towards the user. It must
    // move the view down by exactly one line height, scaled to the current zoom.
    QWheelEvent wheel(QPointF(50, 50), pages.mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    const int before = pages.VertPosition();
    QCoreApplication::sendEvent(pages.viewport(), &wheel);
    EXPECT_EQ(pages.VertPosition(), before + pages.ScaleY(pages.LineHeight())) << "the wheel scrolls like Down";
}

// Ctrl+Page Down jumps from page 1 to the last page, and Ctrl+Page Up jumps back to page 1 at its
// top. At either end, where no jump is possible, the key pages within the current page instead.
TEST_F(PreviewTest, CtrlPageKeysJumpToTheEndsAndActPlainlyThere)
{
    ComposePages(3);
    pages.SetZoom(100);
    Key(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(pages.PreviewPage(), 3);
    Key(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(pages.PreviewPage(), 3);
    EXPECT_GT(pages.VertPosition(), 0) << "on the last page Ctrl+Page Down pages down";
    Key(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(pages.PreviewPage(), 1);
    EXPECT_EQ(pages.VertPosition(), 0);
    pages.SetVertPosition(pages.verticalScrollBar()->maximum());
    Key(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(pages.PreviewPage(), 1);
    EXPECT_LT(pages.VertPosition(), pages.verticalScrollBar()->maximum()) << "on page 1 it pages up";
    // Adding Shift must not take the view off page 1.
    Key(Qt::Key_PageUp, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(pages.PreviewPage(), 1);
}

// Finishing a three-page document shows page 1 and fires one event. SetPreviewPage(9) is clamped
// to 3, which is event 2. SetPreviewPage(-1) is clamped to 1, which is event 3. SetPreviewPage(1)
// then changes nothing and fires no event.
TEST_F(PreviewTest, PreviewPageIsClampedAndAFinishedDocumentShowsPageOne)
{
    ComposePages(3);
    EXPECT_EQ(pages.PreviewPage(), 1);
    EXPECT_EQ(pageEvents, 1);
    pages.SetPreviewPage(9);
    EXPECT_EQ(pages.PreviewPage(), 3);
    pages.SetPreviewPage(-1);
    EXPECT_EQ(pages.PreviewPage(), 1);
    pages.SetPreviewPage(1);
    EXPECT_EQ(pageEvents, 3) << "no event when the page stays";
    ComposePages(2);
    EXPECT_EQ(pageEvents, 4) << "a finished document reports page 1 again";
}
