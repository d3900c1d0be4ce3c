#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "common/text_file.h"
#include "menus/menu_holder.h"
#include "support/bench_main.h"
#include "support/lesson_folder.h"
#include "support/lesson_generator.h"
#include "wordcard/word_card.h"

namespace {
constexpr int kEntries = 20000;

// A word library of 20,000 entries "$word<n>[phonetic]meaning$" with meanings of a learner's
// library's length, and the phrase "take care of" at its end.
QString BigLibrary()
{
    QString library = QStringLiteral("$");
    for (int n = 0; n < kEntries; ++n)
        library += QStringLiteral("word%1[w5d%2]n. 词语%1；单词的解释；v. 说明$").arg(n).arg(n % 10);
    return library + QStringLiteral("take[teik]v. 拿$care[k92]n. 照顾$of[5v]prep. 的$take care of[]照顾$");
}

// A dictionary entry of about a hundred lines: the word's head, phonetic and parts of speech, each
// with meanings and examples, and the sections that follow them.
QString HundredLineEntry(const QString& word)
{
    QString text = QStringLiteral("<单词块>\n<单词><![CDATA[%1]]></单词>\n<单词原型><![CDATA[%1]]></单词原型>\n"
                                  "<单词音标>\n<词典音标><![CDATA[w5d]]></词典音标>\n</单词音标>\n<单词解释块>\n")
                       .arg(word);
    for (int item = 1; item <= 8; ++item) {
        text += QStringLiteral("<单词项>\n<单词词性><![CDATA[n.]]></单词词性>\n<基本词义>\n"
                               "<解释项><![CDATA[第%1个解释]]></解释项>\n</基本词义>\n").arg(item);
        text += QStringLiteral("<例句>\n<例句原型><![CDATA[This is example %1 of the word.]]></例句原型>\n"
                               "<例句解释><![CDATA[这是第%1个例句。]]></例句解释>\n</例句>\n</单词项>\n").arg(item);
    }
    text += QStringLiteral("</单词解释块>\n<词性变化>\n%1s\n</词性变化>\n<常用词组>\n").arg(word);
    for (int phrase = 1; phrase <= 6; ++phrase)
        text += QStringLiteral("<预解释><![CDATA[%1 phrase %2 词组]]></预解释>\n").arg(word).arg(phrase);
    return text + QStringLiteral("</常用词组>\n</单词块>\n");
}

void WriteProgramFile(const QString& relative, const QString& text)
{
    const QString path = QDir(ProgramFolder()).filePath(relative);
    QDir().mkpath(QFileInfo(path).path());
    WriteTextFile(path, text);
}

// The big lesson's folder with the 20,000-entry library, the bundled level lists and phrase
// library, and the 100-line dictionary entry of word19999.
bench::LessonFolder& Folder()
{
    static bench::LessonFolder folder(QStringLiteral("课程基准"), bench::LessonText({.newWordEvery = 15}));
    static const bool written = [] {
        WriteProgramFile(QStringLiteral("SETTING/lib.dll"), BigLibrary());
        const QDir data(QStringLiteral(YV_DATA_DIR "/SETTING"));
        QDir().mkpath(folder.dir.filePath(QStringLiteral("SETTING/Level")));
        for (const QString& name : QDir(data.filePath(QStringLiteral("Level"))).entryList({QStringLiteral("*.dat")}, QDir::Files))
            QFile::copy(data.filePath(QStringLiteral("Level/") + name), folder.dir.filePath(QStringLiteral("SETTING/Level/") + name));
        QFile::copy(data.filePath(QStringLiteral("wg.dll")), folder.dir.filePath(QStringLiteral("SETTING/wg.dll")));
        WriteProgramFile(QStringLiteral("Dic/w/word19999.txt"), HundredLineEntry(QStringLiteral("word19999")));
        ForgetAllFolderListings();
        return true;
    }();
    (void)written;
    return folder;
}

// The word data read from the folder, then the big lesson opened in the full text, as start-up
// does.
struct WordCardProgram
{
    WordCardProgram()
    {
        Form1& w = program.Form1();
        Folder();
        program.Form4.Unload();
        program.Form4();
        Folder().Open(w);
        w.wordcard.stb();
    }
    App program;
};

// The fourteen word-data files read on the word-data window's first use: five star lists, seven
// exam lists, the phrase library and the 20,000-entry word library.
void BM_LoadWordData(benchmark::State& state)
{
    App& program = bench::Kept<WordCardProgram>().program;
    for (auto _ : state) {
        program.Form4.Unload();
        program.Form4();
    }
    state.counters["library_chars"] = double(program.Form1().WordData.size());
}
BENCHMARK(BM_LoadWordData)->Unit(benchmark::kMillisecond);

// A word looked up that the library holds, near its end, alternating with another so that the
// card is filled each time.
void BM_LookUpHit(benchmark::State& state)
{
    Form1& w = bench::Kept<WordCardProgram>().program.Form1();
    const QString words[] = {QStringLiteral("Word19998"), QStringLiteral("word19999")};
    int k = 0;
    for (auto _ : state)
        w.wordcard.FindWord(words[k++ % 2]);
    benchmark::DoNotOptimize(w.WordFindPos);
}
BENCHMARK(BM_LookUpHit)->Unit(benchmark::kMicrosecond);

// A word the library lacks: "暂无解释" appended and the whole library saved.
void BM_LookUpMissWithSave(benchmark::State& state)
{
    Form1& w = bench::Kept<WordCardProgram>().program.Form1();
    static int n = 0;
    for (auto _ : state)
        w.wordcard.FindWord(QStringLiteral("missing%1").arg(++n));
    state.counters["library_chars"] = double(w.WordData.size());
}
BENCHMARK(BM_LookUpMissWithSave)->Unit(benchmark::kMillisecond);

// The card of a clicked word built, placed at the pointer and shown, then finished by its deferred
// layout job; a word and a three-part phrase in turn, so that each is built anew.
void BM_CardBuildAndLayout(benchmark::State& state)
{
    Form1& w = bench::Kept<WordCardProgram>().program.Form1();
    const QString words[] = {QStringLiteral("word19999"), QStringLiteral("take care of")};
    int k = 0;
    for (auto _ : state) {
        w.wordcard.LookUpWord(words[k++ % 2]);
        w.wordcard.BuildWordPopupJob();
    }
    app().WordPictureForm().Hide();
}
BENCHMARK(BM_CardBuildAndLayout)->Unit(benchmark::kMillisecond);

// The word-browse dictionary entry of a word whose entry file holds about a hundred lines: the
// file read, the word's block cut out and formatted.
void BM_FindDicHundredLines(benchmark::State& state)
{
    Form1& w = bench::Kept<WordCardProgram>().program.Form1();
    for (auto _ : state) {
        w.CurrentDic = QStringLiteral("word19999");
        w.wordcard.FindDic();
    }
    state.counters["entry_chars"] = double(w.RichTextBox5.Text().size());
}
BENCHMARK(BM_FindDicHundredLines)->Unit(benchmark::kMillisecond);
}  // namespace
