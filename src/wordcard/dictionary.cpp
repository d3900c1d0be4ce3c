#include "wordcard/wordcard.h"

#include <QFileInfo>
#include <QRegularExpression>

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "common/strings.h"
#include "common/text_file.h"
#include "menus/menu_holder.h"
#include "platform/color.h"
#include "wordcard/word_card.h"

namespace {
const QString kBlockEnd = QStringLiteral("</单词块>");
const QString kCrLf = QStringLiteral("\r\n");
const QString kLf = QStringLiteral("\n");

// The entry file of a key: \Dic\<first character>\<key>.txt, names matched without regard to case.
// A key that cannot name a file gives no path.
QString EntryFilePath(const QString& key)
{
    if (key.isEmpty() || !IsSafeName(key) || !IsSafeName(Left(key, 1)))
        return QString();
    return ProgramPath(QStringLiteral("\\Dic\\") + SafeName(Left(key, 1)) + QStringLiteral("\\") +
                       SafeName(key + QStringLiteral(".txt")));
}

// The look each kind of element takes; a font name left empty and a size of 0 keep the default.
struct Look
{
    const char* open;
    const char* close;
    const char* font;
    double size;          // points before DpiRatio
    bool bold, italic;
    bool bullet;
};
constexpr double kSizeA = 10.5, kSizeB = 9;
const Look kLooks[] = {
    {"<解释项><![CDATA[", "]]></解释项>", "", kSizeB, true, false, false},
    {"<单词原型><![CDATA[", "]]></单词原型>", "Arial", kSizeA, true, false, true},
    {"<词典音标><![CDATA[", "]]></词典音标>", "Kingsoft Phonetic Plain", kSizeB, false, false, false},
    {"<单词词性><![CDATA[", "]]></单词词性>", "", kSizeB, false, true, false},
    {"<预解释><![CDATA[", "]]></预解释>", "", kSizeB, true, false, false},
};

// Phase 1 of the rendering, on the plain text: the head and length cuts, the structural markers,
// the inline marks and the blank lines.
QString CutAndClean(QString text)
{
    int limit = 0;
    if (CountOf(text, kLf) >= 102) {
        int at = 0;
        for (int n = 0; n < 101; ++n)
            at = InStr(at + 1, text, kLf);
        limit = at;
    }
    const int head = InStr(text, QStringLiteral("<单词原型><![CDATA["));
    if (head >= 2)
        text = Mid(text, head - 1);
    if (limit > 0) {
        text = Left(text, limit);
        const int lastItem = InStrRev(text, QStringLiteral("</单词项>"));
        if (lastItem > 0)
            text = Left(text, lastItem - 1);
    }
    for (const char* marker : {"</例句>", "<例句>", "<单词项>", "<基本词义>", "</单词项>", "</基本词义>", "</习惯用语>",
                               "</词性变化>", "<单词音标>", "</单词音标>", "<单词块>", "</单词块>", "<单词解释块>",
                               "</单词解释块>", "</常用词组>"})
        text.remove(QString::fromUtf8(marker));
    const std::pair<const char*, const char*> marks[] = {{"(&I{", "（"}, {"})", "）"}, {"&D", ""},
                                                         {"&B", ""},      {"[&X{", "["}, {"}]", "]"}};
    for (const auto& [mark, with] : marks)
        text.replace(QString::fromUtf8(mark), QString::fromUtf8(with));
    static const QRegularExpression kBlankLines(QStringLiteral("\n{3,}"));
    text.replace(kBlankLines, QStringLiteral("\n\n"));
    return text;
}
}  // namespace

// The entry of CurrentDic on the word screen: its block cut out of the entry file and formatted,
// or a short card from the word screen's labels when there is no file.
void WordCard::FindDic()
{
    platform::RichTextBox& box = w.RichTextBox5;
    box.SetVisible(false);
    w.Picture7(kDictionaryStrip).SetVisible(false);
    const QString path = EntryFilePath(w.CurrentDic);
    FileText file;
    if (!path.isEmpty() && QFileInfo(path).isFile())
        file = ReadTextFile(path);
    const bool entry = file.status == ReadStatus::Ok || file.status == ReadStatus::Empty;
    QString block;
    if (entry) {
        const QString& text = file.text;
        const int p = InStr(text, u'[' + w.CurrentDic + QStringLiteral("]]></单词>"));
        const int q = InStr(p + 1, text, kBlockEnd);
        block = q > 0 ? Mid(text, p + 1, q - p - 1) : text;
    }
    const QString source = (entry ? u'E' + block
                                  : u'F' + w.Label1(kHeadword).Caption() + u'\n' +
                                        w.Label1(kHeadwordPhonetic).Caption() + u'\n' +
                                        Card().WordChineseTextLabel.Caption()) +
                           u'\n' + QString::number(w.DpiRatio);
    if (source != entrySource_ || box.Text() != entryShown_) {
        if (entry) {
            box.SetText(block);
            hts();
        } else {
            ShowFallbackCard();
        }
        entrySource_ = source;
        entryShown_ = box.Text();
    }
    box.SetSelStart(0);
    box.SetSelLength(0);
    if (app().Form2().WordLate(0).Checked) {
        box.SetVisible(true);
        w.Picture7(kDictionaryStrip).SetVisible(true);
    }
}

// The word, its phonetic and its meaning, one paragraph each: the word bold in Arial with a
// bullet, the phonetic grey in the phonetic font, the meaning bold with a bullet.
void WordCard::ShowFallbackCard()
{
    platform::RichTextBox& box = w.RichTextBox5;
    const QString word = w.Label1(kHeadword).Caption();
    const QString phonetic = w.Label1(kHeadwordPhonetic).Caption();
    const QString meaning = Card().WordChineseTextLabel.Caption();
    const QString text = phonetic.isEmpty()
                             ? kCrLf + word + kCrLf + kCrLf + u' ' + kCrLf + meaning
                             : kCrLf + word + kCrLf + kCrLf + u' ' + phonetic + kCrLf + kCrLf + meaning;
    box.SetText(text);
    auto select = [&](const QString& part) {
        const int at = part.isEmpty() ? 0 : InStr(box.Text(), part);
        if (at > 0) {
            box.SetSelStart(at - 1);
            box.SetSelLength(int(part.size()));
        }
        return at > 0;
    };
    if (select(word)) {
        box.SetSelFontName(QStringLiteral("Arial"));
        box.SetSelBold(true);
        box.SetSelBullet(true);
    }
    if (select(phonetic)) {
        box.SetSelFontName(QStringLiteral("pron"));
        box.SetSelColor(platform::RGB(128, 128, 128));
    }
    if (select(meaning)) {
        box.SetSelBold(true);
        box.SetSelBullet(true);
    }
}

// Turns the entry block standing in the dictionary box into the formatted entry: the text is cut
// and cleaned first, then each kind of element takes its look, and last the tag markers go while
// the text between them keeps its formats.
void WordCard::hts()
{
    platform::RichTextBox& box = w.RichTextBox5;
    box.SetText(CutAndClean(box.Text()));
    FormatExamples();
    for (int kind = 0; kind < int(std::size(kLooks)); ++kind)
        FormatElements(QString::fromUtf8(kLooks[kind].open), QString::fromUtf8(kLooks[kind].close), kind);
    FormatHeadings();
    RemoveMarkers();
}

namespace {
// The next element between open and close searched from position s (1-based): from is its first
// character and to the closing marker's position. False when either marker is missing.
bool FindMarked(const QString& text, int s, const QString& open, const QString& close, int& from, int& to)
{
    const int a = InStr(s, text, open);
    const int b = a > 0 ? InStr(a + 1, text, close) : 0;
    if (b == 0)
        return false;
    from = a + int(open.size());
    to = b;
    return true;
}
}  // namespace

// Each element of one kind from the start: the text between its markers takes the kind's look. An
// element without its closing marker ends the pass.
void WordCard::FormatElements(const QString& open, const QString& close, int kind)
{
    platform::RichTextBox& box = w.RichTextBox5;
    const Look& look = kLooks[kind];
    const float r = float(w.DpiRatio);
    const QString text = box.Text();
    for (int s = 1, from = 0, to = 0; FindMarked(text, s, open, close, from, to); s = to) {
        box.SetSelStart(from - 1);
        box.SetSelLength(to - from);
        if (*look.font)
            box.SetSelFontName(QString::fromUtf8(look.font));
        box.SetSelFontSize(float(look.size) * r);
        if (look.bold)
            box.SetSelBold(true);
        if (look.italic)
            box.SetSelItalic(true);
        if (look.bullet)
            box.SetSelBullet(true);
    }
}

// Each example in "Arial", size A, grey; the first translation found from the same place in size
// A, grey.
void WordCard::FormatExamples()
{
    platform::RichTextBox& box = w.RichTextBox5;
    const QString open = QStringLiteral("<例句原型><![CDATA["), close = QStringLiteral("]]></例句原型>");
    const QString openT = QStringLiteral("<例句解释><![CDATA["), closeT = QStringLiteral("]]></例句解释>");
    const platform::VbColor grey = platform::RGB(99, 99, 99);
    const float sizeA = float(kSizeA * w.DpiRatio);
    auto format = [&](int from, int to, bool arial) {
        box.SetSelStart(from - 1);
        box.SetSelLength(to - from);
        if (arial)
            box.SetSelFontName(QStringLiteral("Arial"));
        box.SetSelFontSize(sizeA);
        box.SetSelColor(grey);
    };
    const QString text = box.Text();
    for (int s = 1, from = 0, to = 0; FindMarked(text, s, open, close, from, to);) {
        format(from, to, true);
        int tFrom = 0, tTo = 0;
        if (FindMarked(text, s, openT, closeT, tFrom, tTo)) {
            format(tFrom, tTo, false);
            s = tTo;
        } else {
            s = to;
        }
    }
}

// The section headings keep their angle brackets and take 仿宋, size B, bold italic, grey 2.
void WordCard::FormatHeadings()
{
    platform::RichTextBox& box = w.RichTextBox5;
    const QString text = box.Text();
    for (const char* heading : {"<词性变化>", "<习惯用语>", "<常用词组>"}) {
        const QString h = QString::fromUtf8(heading);
        for (int at = InStr(text, h); at > 0; at = InStr(at + int(h.size()), text, h)) {
            box.SetSelStart(at - 1);
            box.SetSelLength(int(h.size()));
            box.SetSelFontSize(float(kSizeB * w.DpiRatio));
            box.SetSelFontName(QStringLiteral("仿宋"));
            box.SetSelItalic(true);
            box.SetSelBold(true);
            box.SetSelColor(platform::RGB(60, 60, 60));
        }
    }
}

// The markers go one by one; the characters around them keep their formats, and a word form, a
// part of speech or a meaning starts a bulleted paragraph where its opening marker stood.
void WordCard::RemoveMarkers()
{
    platform::RichTextBox& box = w.RichTextBox5;
    const struct { const char* marker; bool bullet; } markers[] = {
        {"<单词原型><![CDATA[", true}, {"]]></单词原型>", true}, {"<单词词性><![CDATA[", true},
        {"]]></单词词性>", true},      {"<解释项><![CDATA[", true}, {"]]></解释项>", false},
        {"<词典音标><![CDATA", false},  {"]></词典音标>", false},    {"<例句原型><![CDATA[", false},
        {"]]></例句原型>", false},      {"<例句解释><![CDATA[", false}, {"]]></例句解释>", false},
        {"<预解释><![CDATA[", false},   {"]]></预解释>", false}};
    for (const auto& m : markers) {
        const QString marker = QString::fromUtf8(m.marker);
        for (int at = InStr(box.Text(), marker); at > 0; at = InStr(at, box.Text(), marker)) {
            box.SetSelStart(at - 1);
            box.SetSelLength(int(marker.size()));
            box.SetSelText(QString());
            if (m.bullet)
                box.SetSelBullet(true);
        }
    }
}
