/*
 * Routes mouse, click, key and focus events from the controls of the full-text and text-page views
 * to TextView's methods. After connect() has run, an event goes from a control on the form through
 * its lambda into a handler, which works on the form's shared state through w. Controls that come
 * in arrays pass the element's index ahead of the event's own arguments, while single controls
 * pass only those. Nothing is laid out or shown here.
 */
#include "textview/textview.h"

#include "app/form1.h"

namespace {
using Mouse = std::function<void(int, int, double, double)>;
using IndexedMouse = std::function<void(int, int, int, double, double)>;
}  // namespace

// Every lambda set here keeps a plain pointer to this TextView, so the object must stay alive, at
// the same address, for as long as the form can raise these events.
void TextView::connect()
{
    // The inner lambda copies the member pointer because the parameter is gone once bind returns;
    // a reference to it would dangle by the first event.
    auto bind = [this](void (TextView::*handler)(int, int, double, double)) -> Mouse {
        return [this, handler](int b, int s, double x, double y) { (this->*handler)(b, s, x, y); };
    };
    // The index comes first: a press on element 5 at (30, 40) calls handler(5, b, s, 30, 40).
    auto bindIndexed = [this](void (TextView::*handler)(int, int, int, double, double)) -> IndexedMouse {
        return [this, handler](int i, int b, int s, double x, double y) { (this->*handler)(i, b, s, x, y); };
    };

    // Press and release belong together: a left press starts a long-press timer, and the release
    // in full-text mode stops it. The release also does the main work, since it still knows the
    // button: left selects the sentence, right looks up the word.
    w.AllWordTextLabel.MouseDown = bindIndexed(&TextView::AllWordTextLabel_MouseDown);
    w.AllWordTextLabel.MouseUp = bindIndexed(&TextView::AllWordTextLabel_MouseUp);
    w.AllWordTextLabel.MouseMove = bindIndexed(&TextView::AllWordTextLabel_MouseMove);
    w.AllWordTextLabel.Click = [this](int i) { AllWordTextLabel_Click(i); };
    // Relies on the release handler above, which stores the sentence's anchor and closing label
    // that the translation popup is placed by.
    w.AllWordTextLabel.DblClick = [this](int i) { AllWordTextLabel_DblClick(i); };
    // The index is a sentence number here, and the handler makes it the current sentence.
    w.NoteImage.Click = [this](int i) { NoteImage_Click(i); };
    w.AllVoiceImage.MouseDown = bindIndexed(&TextView::AllVoiceImage_MouseDown);
    w.AllVoiceImage.MouseUp = bindIndexed(&TextView::AllVoiceImage_MouseUp);
    w.AllVoiceImage.MouseMove = bindIndexed(&TextView::AllVoiceImage_MouseMove);
    w.AllChineseLabel.Click = [this](int i) { AllChineseLabel_Click(i); };
    w.AllChineseLabel.MouseDown = bindIndexed(&TextView::AllChineseLabel_MouseDown);
    w.AllChineseLabel.MouseMove = bindIndexed(&TextView::AllChineseLabel_MouseMove);
    w.AllWordMainPicture.Click = [this] { AllWordMainPicture_Click(); };
    w.AllWordMainPicture.MouseDown = bind(&TextView::AllWordMainPicture_MouseDown);
    w.AllWordMainPicture.MouseMove = bind(&TextView::AllWordMainPicture_MouseMove);
    w.AllWordTextPicture.Click = [this] { AllWordTextPicture_Click(); };
    w.AllWordTextPicture.MouseDown = bind(&TextView::AllWordTextPicture_MouseDown);
    w.AllWordTextPicture.MouseMove = bind(&TextView::AllWordTextPicture_MouseMove);
    w.AllWordModePicture.Click = [this] { AllWordModePicture_Click(); };
    w.AllWordModePicture.MouseMove = bind(&TextView::AllWordModePicture_MouseMove);
    w.AllWordDownCommand.Click = [this] { AllWordDownCommand_Click(); };
    w.AllWordUpCommand.Click = [this] { AllWordUpCommand_Click(); };
    w.AllWordMoveImage.MouseDown = bind(&TextView::AllWordMoveImage_MouseDown);
    w.AllWordMoveImage.MouseMove = bind(&TextView::AllWordMoveImage_MouseMove);
    // The key is passed on by reference, so a change the handler makes to it reaches the caller.
    w.Combo2.KeyDown = [this](int& key, int shift) { Combo2_KeyDown(key, shift); };

    w.Text2.MouseDown = bindIndexed(&TextView::Text2_MouseDown);
    w.Text2.MouseUp = bindIndexed(&TextView::Text2_MouseUp);
    w.Text2.MouseMove = bindIndexed(&TextView::Text2_MouseMove);
    w.Text2.GotFocus = [this](int i) { Text2_GotFocus(i); };
    w.ChineseTextLabel.MouseDown = [this](int i, int b, int, double, double) { ChineseLine_MouseDown(i, b); };
    w.ChinesePointLabel.MouseDown = [this](int i, int b, int, double, double) { ChineseLine_MouseDown(i, b); };
    // Both labels share one release handler, and the flag tells it which was hit: false for
    // ChineseTextLabel, true for ChinesePointLabel.
    w.ChineseTextLabel.MouseUp = [this](int i, int, int, double, double) { ChineseLine_MouseUp(i, false); };
    w.ChinesePointLabel.MouseUp = [this](int i, int, int, double, double) { ChineseLine_MouseUp(i, true); };
    w.ChineseTextLabel.MouseMove = [this](int i, int, int, double, double) { ChineseTextLabel_MouseMove(i); };
    w.ChinesePointLabel.MouseMove = [this](int i, int, int, double, double) { ChinesePointLabel_MouseMove(i); };
    w.HornImage.MouseDown = bindIndexed(&TextView::HornImage_MouseDown);
    w.HornImage.MouseUp = bindIndexed(&TextView::HornImage_MouseUp);
    w.HornImage.DblClick = [this](int i) { HornImage_DblClick(i); };
    w.MainPicture.Click = [this] { MainPicture_Click(); };
    w.TextPicture.Click = [this] { TextPicture_Click(); };
    w.MainPicture.MouseDown = bind(&TextView::MainPicture_MouseDown);
    w.TextPicture.MouseDown = bind(&TextView::TextPicture_MouseDown);
    w.MainPicture.MouseMove = bind(&TextView::MainPicture_MouseMove);
    w.TextPicture.MouseMove = bind(&TextView::TextPicture_MouseMove);
    w.TextModePicture.MouseMove = bind(&TextView::TextModePicture_MouseMove);
    w.TextModePicture.MouseUp = bind(&TextView::TextModePicture_MouseUp);
    w.UpCommand.Click = [this] { UpCommand_Click(); };
    w.DownCommand.Click = [this] { DownCommand_Click(); };
    w.MoveImage.MouseDown = bind(&TextView::MoveImage_MouseDown);
    w.MoveImage.MouseMove = bind(&TextView::MoveImage_MouseMove);
    w.Combo1.KeyDown = [this](int& key, int shift) { Combo1_KeyDown(key, shift); };
    w.ResetCommand.Click = [this] { ResetCommand_Click(); };
    w.OptionCommand.Click = [this] { OptionCommand_Click(); };

    w.AllChineseCheckLabel.Click = [this] { AllChineseCheckLabel_Click(); };
    w.SenChineseCheckImage.Click = [this] { SenChineseCheckImage_Click(); };
    w.SenShowChineseLabel.Click = [this] { SenShowChineseLabel_Click(); };
    w.SenModePicture.Click = [this] { SenModePicture_Click(); };
}
