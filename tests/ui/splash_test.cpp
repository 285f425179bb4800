// The splash: five blink cycles of 0.2 + 0.2 seconds on the clock, its sound,
// and the main window at the end.
#include "platform/controls/controls.h"
#include "shell/splash.h"
#include "ui/shell_fixture.h"

#include <vector>

namespace {

using shelltest::ProgramDirectory;

// Records each sound command with the clock's time when it was sent.
class TimedSounds : public platform::Sounds {
public:
    // Keeps a reference to the clock, which must outlive this object; every Channel logs through
    // it.
    explicit TimedSounds(fakes::Clock& clock) : clock_(clock) {}
    struct Command {
        std::string what;
        double at;
    };
    std::vector<Command> log;
    bool failOpen = false;

    std::unique_ptr<platform::SoundChannel> makeChannel() override {
        return std::make_unique<Channel>(*this);
    }

private:
    class Channel : public platform::SoundChannel {
    public:
        explicit Channel(TimedSounds& owner) : owner_(owner) {}
        // Each command is logged before failOpen is consulted, so a failing open still leaves an
        // entry and play still logs.
        bool open(const std::string& path, const std::string& device) override {
            owner_.log.push_back({"open " + path + "|" + device, owner_.clock_.now});
            return !owner_.failOpen;
        }
        bool play() override {
            owner_.log.push_back({"play", owner_.clock_.now});
            return !owner_.failOpen;
        }
        void close() override { owner_.log.push_back({"close", owner_.clock_.now}); }

    private:
        TimedSounds& owner_;
    };
    fakes::Clock& clock_;
};

class SplashWindow : public ProgramDirectory {};

TEST_F(SplashWindow, WindowDefinition) {
    Splash splash;
    EXPECT_EQ(splash.size(), QSize(277, 425));
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(splash.PicView->geometry(), QRect(2, 0, 275, 359));
    EXPECT_EQ(splash.PicView2->parentWidget(), static_cast<QWidget*>(splash.PicView));
    EXPECT_EQ(splash.PicView2->geometry(), QRect(54, 8, 163, 181));
    EXPECT_TRUE(splash.PicView2->isHidden());
    EXPECT_EQ(splash.Label2->text(), QStringLiteral("KORVU 1.0"));
    EXPECT_TRUE(splash.Label2->font().bold());
    EXPECT_EQ(splash.Label2->geometry(), QRect(98, 408, 91, 15));
    EXPECT_EQ(splash.Label1->geometry(), QRect(6, 366, 269, 43));
    EXPECT_TRUE(splash.Label1->wordWrap());
    EXPECT_FALSE(splash.Label1->text().isEmpty());

    // A thin black border all round, over the picture's own border too.
    const QImage shot = splash.grab().toImage();
    // The midpoints of the left, right, top and bottom edges.
    for (const QPoint edge : {QPoint(0, 200), QPoint(276, 200), QPoint(138, 0), QPoint(138, 424)})
        EXPECT_EQ(shot.pixelColor(edge), QColor(Qt::black)) << edge.x() << "," << edge.y();
    // One pixel in from the left edge is already grey, so the border is a single pixel wide.
    EXPECT_EQ(shot.pixelColor(1, 400), QColor(192, 192, 192)); // and only one pixel wide
}

TEST_F(SplashWindow, FiveCyclesOnTheClockThenTheMainWindow) {
    struct Case {
        const char* name;
        double start;
        bool soundFails;
    };
    for (const Case& c :
         {Case{"from zero", 0.0, false}, Case{"a moment before midnight", 86399.9, false},
          Case{"without the sound file", 5.0, true}}) {
        SCOPED_TRACE(c.name);
        TimedSounds sounds(platform.clock);
        sounds.failOpen = c.soundFails;
        platform::ScopedServices useSounds({.sounds = &sounds});
        platform.clock.now = c.start;
        shell::setProgramDirectory(dir);

        Splash splash;
        splash.Form_Load();

        // Seven entries: one open, five plays and one close, even when the sound file cannot be
        // opened.
        ASSERT_EQ(sounds.log.size(), 7u);
        EXPECT_EQ(sounds.log[0].what, "open " + dir + "!suckcop.wav|");
        for (int cycle = 0; cycle < 5; ++cycle) {
            EXPECT_EQ(sounds.log[1 + cycle].what, "play");
            // Plays fall 0.4 s apart at 0, 0.4, 0.8, 1.2 and 1.6, and the close comes at 5 × 0.4 =
            // 2.0.
            EXPECT_NEAR(sounds.log[1 + cycle].at - c.start, 0.4 * cycle, 0.02) << cycle;
        }
        EXPECT_EQ(sounds.log[6].what, "close");
        EXPECT_NEAR(sounds.log[6].at - c.start, 2.0, 0.03);

        // PicView2 ends one pixel right of its defined x of 54.
        EXPECT_EQ(splash.PicView2->pos(), QPoint(55, 8));
        EXPECT_FALSE(splash.PicView->picture().isNull());
        EXPECT_FALSE(splash.PicView2->picture().isNull());
        EXPECT_TRUE(splash.PicView2->isHidden());
        EXPECT_FALSE(splash.isVisible());
        EXPECT_TRUE(shell::MainForm().isVisible());
        // Unloaded between cases so the next case's main-window check cannot be met by this case's
        // window.
        shell::unloadForms();
    }
}

} // namespace
