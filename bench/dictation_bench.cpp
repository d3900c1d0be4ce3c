#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>

#include "app/app.h"
#include "app/form1.h"
#include "common/rtf.h"
#include "dictation/word_box.h"
#include "menus/menu_holder.h"
#include "platform/keyboard.h"
#include "support/bench_main.h"
#include "support/lesson_folder.h"
#include "support/lesson_generator.h"

namespace {
// 300 sentences of ten words, studied before, so that every sentence has a dictation score.
const QString& StudiedLesson()
{
    static const QString text = bench::LessonText({.newWordEvery = 15, .keyEvery = 7, .studied = true});
    return text;
}

bench::LessonFolder& Folder()
{
    static bench::LessonFolder folder(QStringLiteral("听写基准"), StudiedLesson(), bench::SampleRecording());
    return folder;
}

// The main window of the program kept for the run, with the big lesson open and the key preview
// in place, as the running program takes its keys.
Form1& Window()
{
    static Form1& w = []() -> Form1& {
        Form1& opened = (new App)->Form1();
        platform::InstallKeyPreview();
        Folder().Open(opened);
        return opened;
    }();
    return w;
}

// The dictation screen of `mode` opened as the learner opens it: the write mode set, then the
// dictation tab. False when the tab opened another screen.
bool OpenScreen(Form1& w, int mode, const char* writeMode)
{
    w.WriteMode = QString::fromLatin1(writeMode);
    w.ModeIndex = mode;
    w.modes.ModeSelect();
    return w.ModeIndex == mode;
}

// A key pressed and released in a typing box: a letter, digit or space, or Backspace when `c` is
// empty.
void TypeKey(QWidget* box, QChar c = {})
{
    int key = Qt::Key_Space;
    if (c.isNull())
        key = Qt::Key_Backspace;
    else if (c.isDigit())
        key = Qt::Key_0 + (c.unicode() - u'0');
    else if (c.isLetter())
        key = Qt::Key_A + (c.toUpper().unicode() - u'A');
    const QString text = c.isNull() ? QString(QChar(8)) : QString(c);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(box, &release);
}

void TypeText(QWidget* box, const QString& text)
{
    for (QChar c : text)
        TypeKey(box, c);
}

// Sentence after sentence shown in a dictation screen, chosen as the learner chooses it: the
// write mode set, then the dictation tab. Word dictation lays out its blanks, moves the box onto
// the first and places the level tip; reverse dictation hides its words in slots and points at
// the first; free spelling masks, measures and wraps the sentence.
void SwitchSentences(benchmark::State& state, int mode, const char* writeMode)
{
    Form1& w = Window();
    if (!OpenScreen(w, mode, writeMode)) {
        state.SkipWithError("the dictation tab opened another screen");
        return;
    }
    int shown = 0;
    for (auto _ : state) {
        w.f = shown++ % 300 + 1;
        w.sentence.ShowCurrentSen();
    }
}

void BM_WordDictationSwitchSentence(benchmark::State& state)
{
    SwitchSentences(state, WordDictationMode, "2");
}
BENCHMARK(BM_WordDictationSwitchSentence)->Unit(benchmark::kMillisecond);

void BM_ReverseDictationSwitchSentence(benchmark::State& state)
{
    SwitchSentences(state, ReverseDictationMode, "5");
}
BENCHMARK(BM_ReverseDictationSwitchSentence)->Unit(benchmark::kMillisecond);

void BM_FreeSpellingSwitchSentence(benchmark::State& state)
{
    SwitchSentences(state, SentenceTypingMode, "1");
}
BENCHMARK(BM_FreeSpellingSwitchSentence)->Unit(benchmark::kMillisecond);

// Keystrokes in practice, on the first sentence: a right first letter ("w" begins every word of
// the lesson) and Backspace, by turns, in word dictation (range 4) and reverse dictation (11).
void BM_DictationKeystroke(benchmark::State& state)
{
    Form1& w = Window();
    Folder().Open(w);
    const bool reverse = state.range(0) == ReverseDictationMode;
    if (!OpenScreen(w, int(state.range(0)), reverse ? "5" : "2")) {
        state.SkipWithError("the dictation tab opened another screen");
        return;
    }
    QWidget* box = reverse ? w.BackText.Widget() : w.WriteWordText.Widget();
    for (auto _ : state) {
        TypeKey(box, u'w');
        TypeKey(box);
    }
    state.counters["per_key"] = benchmark::Counter(double(state.iterations()) * 2, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DictationKeystroke)->Arg(WordDictationMode)->Arg(ReverseDictationMode)->Unit(benchmark::kMicrosecond);

// A wrong last letter in word dictation, checked against the word with its wrong-word file of 500
// words rewritten, and the Backspace that takes it back.
void BM_WrongLetterWithWrongWordFile(benchmark::State& state)
{
    Form1& w = Window();
    QString wrongWords = QStringLiteral("$");
    for (int n = 0; n < 500; ++n)
        wrongWords += QStringLiteral("[%1]miss%2$").arg(n % 9 + 1).arg(n);
    const QString path = Folder().dir.filePath(QStringLiteral("Book/") + Folder().course + QStringLiteral("/1.wro"));
    if (!SaveRichTextFile(path, wrongWords, RichFileType::Text)) {
        state.SkipWithError("the wrong-word file cannot be written");
        return;
    }
    Folder().Open(w);
    if (!OpenScreen(w, WordDictationMode, "2")) {
        state.SkipWithError("the dictation tab opened another screen");
        return;
    }
    // The word at the box typed but for its last letter: the wrong last letter is checked.
    QWidget* box = w.WriteWordText.Widget();
    const QString word = wordbox::WordAtBox(w);
    TypeText(box, word.left(word.size() - 1));
    for (auto _ : state) {
        TypeKey(box, u'q');
        TypeKey(box);
    }
    state.counters["entries"] = double(w.WrongWordData.count(u'$') - 1);
}
BENCHMARK(BM_WrongLetterWithWrongWordFile)->Unit(benchmark::kMillisecond);

// The big lesson studied but for its first sentence, which has no dictation score yet.
QString LessonButItsFirstScored()
{
    QString text = QStringLiteral("*") + bench::SentenceRecord(1) + u'*';
    for (int n = 2; n <= 300; ++n)
        text += bench::SentenceRecord(n, {.studied = true}) + u'*';
    return text;
}

// Test-mode word dictation: the last letter of the first sentence typed and its word confirmed,
// which scores the sentence and, every other sentence having its score, completes the lesson: the
// 300-sentence lesson, its study list and the course's new results list are saved. Untimed before
// each: the lesson file put back, the results list removed, the lesson opened again and the
// sentence typed but for that letter.
void BM_TestCompletionSave(benchmark::State& state)
{
    static bench::LessonFolder folder(QStringLiteral("听写完成基准"), LessonButItsFirstScored(), bench::SampleRecording());
    const QString lesson = folder.dir.filePath(QStringLiteral("Book/") + folder.course + QStringLiteral("/1.dat"));
    const QString results = folder.dir.filePath(QStringLiteral("SETTING/Results/") + folder.course + QStringLiteral(".dat"));
    Form1& w = Window();
    // The lesson's title, which the course tree's node gives it: its study-list record and its
    // results-list entry are found by it.
    w.Label1(kLessonTitle).SetCaption(QStringLiteral("第一课"));
    folder.Open(w);
    if (!OpenScreen(w, WordDictationMode, "2")) {
        state.SkipWithError("the dictation tab opened another screen");
        return;
    }
    app().Form2().PenStudySet(1).Click();
    QWidget* box = w.WriteWordText.Widget();
    int completed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SaveRichTextFile(lesson, LessonButItsFirstScored());
        QFile::remove(results);
        folder.Open(w);
        OpenScreen(w, WordDictationMode, "2");
        QString word = wordbox::WordAtBox(w);
        while (!word.isEmpty() && w.CurrentWriteCount + 1 < w.SenWriteWordCount) {
            TypeText(box, word + u' ');
            word = wordbox::WordAtBox(w);
        }
        TypeText(box, word.left(word.size() - 1));
        state.ResumeTiming();
        TypeText(box, word.right(1) + u' ');
        completed += QFile::exists(results) ? 1 : 0;
    }
    app().Form2().PenStudySet(0).Click();
    w.Label1(kLessonTitle).SetCaption(QString());
    state.counters["completed"] = benchmark::Counter(completed, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TestCompletionSave)->Unit(benchmark::kMillisecond);

// Free spelling's mask and layout of a 40-word sentence: masked, measured and wrapped.
void BM_MaskAndLayout40Words(benchmark::State& state)
{
    static bench::LessonFolder folder(QStringLiteral("拼写基准"), bench::LessonText({.sentences = 5, .wordsPerSentence = 40}));
    Form1& w = Window();
    folder.Open(w);
    if (!OpenScreen(w, SentenceTypingMode, "1")) {
        state.SkipWithError("the dictation tab opened another screen");
        return;
    }
    for (auto _ : state) {
        w.dictation.SetWriteSenEnglishLabel();
        w.dictation.SetWriteSenLayout();
    }
    state.counters["masked"] = double(w.RichTextBox2.Text().count(u'_'));
}
BENCHMARK(BM_MaskAndLayout40Words)->Unit(benchmark::kMillisecond);
}  // namespace
