#pragma once
// The credits window. Shown modally from the main window's banner, it bounces
// the photo along a sine curve across the window twenty times; on the first
// crossing the credit words appear one by one as the photo passes them, and on
// every crossing the word beneath the photo is set in italics. A click on the
// photo hides the window at once, while the animation runs on unseen to its end.
//
// The animation yields to the toolkit once per step. Tests replace that yield
// (setYield) to look at the window between steps, or call animationStep directly.

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace Ui {
class Ombrix;
}
namespace platform {
class Frame;
class Image;
class Label;
class PictureBox;
} // namespace platform

class Ombrix : public QWidget {
    Q_OBJECT

public:
    explicit Ombrix(QWidget* parent = nullptr);
    ~Ombrix() override;

    platform::PictureBox* Picture1 = nullptr; // the moving box
    platform::Image* Image1 = nullptr;        // the photo, in Picture1
    platform::Image* Image2 = nullptr;        // the pointing hand, in Picture1
    platform::Frame* Frame1 = nullptr;
    std::array<platform::Label*, 7> Label{}; // the credit words, in Frame1

    // Shows the window modally and runs its animation. Returns when the
    // animation has ended, by which time the window is hidden.
    void ShowModal();

    // Runs the whole animation: centres the window, hides the words, twenty
    // passes of the photo, then hides the words and the window.
    void Form_Activate();
    // Hides the words and the window; the animation, if running, goes on unseen.
    void Image1_Click();

    // One step of the animation: the photo box to left x, top 1000 sin(x / 200)
    // + 1000 (twips), the photo repainted, one yield, then x's word band applied.
    void animationStep(int pass, int x);

    // What each step yields to; the default lets the toolkit handle pending
    // events. The function gets the step's pass and x.
    using Yield = std::function<void(int pass, int x)>;
    void setYield(Yield yield);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void hideWords();
    void setItalic(int index, bool italic);

    std::unique_ptr<Ui::Ombrix> ui_;
    Yield yield_;
};
