#include "common/rtf_parser.h"

#include <map>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <QStringDecoder>

#include "common/text_file.h"

namespace {
enum class Dest : quint8 { Text, Skip, FontTable, ColorTable };

enum class Word : quint8 {
    Unknown, U, Par, Line, Tab, Char, SkipDest, FontTable, ColorTable, Bin, AnsiCpg, Mac, Pc, Pca,
    Deff, Uc, Plain, F, FCharset, Cpg, Fs, B, I, Ul, UlNone, Strike, Cf, Highlight, Pard, Ql, Qc,
    Qr, Qj, Li, Ri, Fi, Sb, Sa, Red, Green, Blue
};

struct WordInfo {
    Word word;
    char16_t ch = 0;   // the character a Char word stands for
};

struct GroupState {
    Dest dest = Dest::Text;
    int uc = 1;
    RtfCharState chr;
    RtfParaState para;
    bool operator==(const GroupState&) const = default;
};

// The states of the open groups, each kept once for a run of nested groups that opened in the
// same state: a document nested 100,000 groups deep holds a few entries. Past this many entries
// a group keeps no state of its own and its close restores none.
constexpr std::size_t kMaxSavedStates = 1 << 16;

struct SavedState {
    GroupState state;
    qint64 groups = 1;        // the nested groups that opened in this state
};

const std::unordered_map<std::string_view, WordInfo>& Words()
{
    static const std::unordered_map<std::string_view, WordInfo> words = [] {
        std::unordered_map<std::string_view, WordInfo> w;
        for (const char* name : {"par", "sect", "page", "row"})
            w[name] = {Word::Par};
        w["line"] = {Word::Line};
        w["tab"] = {Word::Tab};
        w["cell"] = {Word::Tab};
        const std::pair<const char*, char16_t> chars[] = {
            {"emdash", 0x2014}, {"endash", 0x2013}, {"bullet", 0x2022}, {"lquote", 0x2018},
            {"rquote", 0x2019}, {"ldblquote", 0x201C}, {"rdblquote", 0x201D},
            {"emspace", 0x2003}, {"enspace", 0x2002}, {"qmspace", 0x2005}};
        for (const auto& [name, ch] : chars)
            w[name] = {Word::Char, ch};
        for (const char* name :
             {"stylesheet", "info", "pict", "header", "headerl", "headerr", "headerf", "footer",
              "footerl", "footerr", "footerf", "footnote", "listtable", "listoverridetable",
              "rsidtbl", "revtbl", "object", "objdata", "fldinst", "pntext", "pntxta", "pntxtb",
              "listtext", "xmlnstbl", "themedata", "colorschememapping", "latentstyles",
              "datastore", "generator", "filetbl", "shp", "nonshppict", "userprops", "docvar",
              "annotation", "atnid", "atnauthor", "private", "template", "bkmkstart", "bkmkend"})
            w[name] = {Word::SkipDest};
        const std::pair<const char*, Word> simple[] = {
            {"fonttbl", Word::FontTable}, {"colortbl", Word::ColorTable}, {"bin", Word::Bin},
            {"ansicpg", Word::AnsiCpg}, {"mac", Word::Mac}, {"pc", Word::Pc}, {"pca", Word::Pca},
            {"deff", Word::Deff}, {"uc", Word::Uc}, {"plain", Word::Plain}, {"f", Word::F},
            {"fcharset", Word::FCharset}, {"cpg", Word::Cpg}, {"fs", Word::Fs}, {"b", Word::B},
            {"i", Word::I}, {"ul", Word::Ul}, {"ulnone", Word::UlNone}, {"strike", Word::Strike},
            {"cf", Word::Cf}, {"highlight", Word::Highlight}, {"cb", Word::Highlight},
            {"pard", Word::Pard}, {"ql", Word::Ql}, {"qc", Word::Qc}, {"qr", Word::Qr},
            {"qj", Word::Qj}, {"li", Word::Li}, {"ri", Word::Ri}, {"fi", Word::Fi},
            {"sb", Word::Sb}, {"sa", Word::Sa}, {"red", Word::Red}, {"green", Word::Green},
            {"blue", Word::Blue}};
        for (const auto& [name, word] : simple)
            w[name] = {word};
        for (const char* name : {"uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave",
                                 "ulldash", "ulth", "ulthd", "ulthdash", "ulthdashd",
                                 "ulthdashdd", "ulthldash", "ululdbwave", "ulw", "ulwave"})
            w[name] = {Word::Ul};
        return w;
    }();
    return words;
}

int CodePageOfCharset(int charset)
{
    static const std::map<int, int> pages = {
        {0, 1252}, {2, 1252}, {77, 10000}, {128, 932}, {129, 949}, {134, 936}, {136, 950},
        {161, 1253}, {162, 1254}, {163, 1258}, {177, 1255}, {178, 1256}, {186, 1257},
        {204, 1251}, {222, 874}, {238, 1250}, {254, 437}, {255, 850}};
    const auto it = pages.find(charset);
    return it == pages.end() ? 0 : it->second;
}

QByteArray EncodingName(int codePage)
{
    switch (codePage) {
    case 936: case 54936: case 20936: return "GB18030";
    case 932: return "Shift_JIS";
    case 949: return "windows-949";
    case 950: return "Big5";
    case 874: return "windows-874";
    case 437: return "IBM437";
    case 850: return "IBM850";
    case 10000: return "macintosh";
    case 65001: return "UTF-8";
    default:
        if (codePage >= 1250 && codePage <= 1258)
            return "windows-" + QByteArray::number(codePage);
        return "GB18030";
    }
}

// Decoders are costly to open, so each code page's decoder is kept for the thread's lifetime.
// *clean turns false when some bytes did not decode.
QString DecodeBytes(const QByteArray& bytes, int codePage, bool* clean)
{
    bool ascii = true;
    for (const char c : bytes)
        if (uchar(c) >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii)
        return QString::fromLatin1(bytes);
    thread_local std::map<int, QStringDecoder> decoders;
    auto it = decoders.find(codePage);
    if (it == decoders.end()) {
        // Made in its place and never moved: a decoder that ICU runs counts the bytes that did
        // not decode through a pointer to its own state, which a moved decoder leaves behind.
        QByteArray name = EncodingName(codePage);
        if (!QStringDecoder(name.constData()).isValid())
            name = "GB18030";
        it = decoders.try_emplace(codePage, name.constData(), QStringConverter::Flag::Stateless).first;
    }
    QStringDecoder& decoder = it->second;
    QString text = EncodingName(codePage) == "GB18030" ? DecodeCodePage936(decoder, bytes) : DecodeWhole(decoder, bytes);
    // An ICU decoder keeps its count of bytes that did not decode through resetState: after one
    // it makes way for a fresh decoder, so that the next text is judged by its own bytes.
    if (decoder.hasError()) {
        if (clean)
            *clean = false;
        decoders.erase(it);
    }
    return text;
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

class Parser
{
public:
    Parser(const QByteArray& rtf, RtfSink& sink, RtfTables& tables)
        : p(rtf.constData()), end(rtf.constData() + DosEndOfFile(rtf)), sink(sink), tables(tables)
    {
    }
    // True when the document's outermost group closed before the input ended.
    bool Run();
    // False when the text held bytes no writer of a document puts there (Run's end).
    bool Clean() const { return !garbled; }

private:
    void OpenGroup();
    bool CloseGroup();
    void TextByte(char c);
    void AppendChar(char16_t c);
    void ControlSymbol(char c);
    void ControlWord();
    bool UnicodeChar();
    void SkipFallbackOf(char16_t c);
    void Apply(const WordInfo& info, bool hasParam, int param);
    void ApplyFormat(Word word, bool hasParam, int param);
    void ApplyTableWord(Word word, int param);
    void ParagraphMark();
    void EndColor();
    void EndFontName();
    void FlushBytes();
    void FlushRun();
    int CurrentCodePage() const;
    bool Skipped();
    bool SkippedWhole();
    void SkipTaken(char c);
    void RawControlByte();
    void CheckAfterEnd();

    const char* p;
    const char* end;
    RtfSink& sink;
    RtfTables& tables;
    std::vector<SavedState> stack;
    GroupState st;
    int overflowDepth = 0;
    bool opened = false;      // a group was opened: a lone "}" closes no document
    bool garbled = false;
    int skipChars = 0;
    char16_t skipFor = 0;     // the \uN character whose fallback is being skipped
    QString run;
    QByteArray bytes;
    QString fontName;
    int fontNumber = -1;
    int fontCodePage = 0;
    int red = -1, green = -1, blue = -1;
};

bool Parser::Run()
{
    run.reserve(int(qMin<qint64>(end - p, 1 << 20)));
    while (p < end) {
        const char c = *p++;
        switch (c) {
        case '{':
            OpenGroup();
            break;
        case '}':
            if (!CloseGroup()) {
                CheckAfterEnd();
                return opened;
            }
            break;
        case '\\': ControlWord(); break;
        case '\r': case '\n': case '\0': break;
        default:
            if (uchar(c) < 0x20 && c != '\t')
                RawControlByte();
            TextByte(c);
        }
    }
    FlushRun();
    return false;
}

// Writers escape control characters in text (\'hh): a raw one is a sign of bytes that are no
// document, random bytes after a header say.
void Parser::RawControlByte()
{
    if (st.dest == Dest::Text && skipChars == 0)
        garbled = true;
}

// After the outermost group only line ends, blanks, NULs and stray closing braces follow the
// documents writers make; anything else is more than the text read.
void Parser::CheckAfterEnd()
{
    for (; p < end; ++p)
        if (*p != ' ' && *p != '\t' && *p != '\r' && *p != '\n' && *p != '\0' && *p != '}') {
            garbled = true;
            return;
        }
}

void Parser::OpenGroup()
{
    FlushRun();
    skipChars = 0;
    opened = true;
    if (overflowDepth > 0) {
        ++overflowDepth;
    } else if (!stack.empty() && stack.back().state == st) {
        ++stack.back().groups;
    } else if (stack.size() < kMaxSavedStates) {
        stack.push_back({st});
    } else {
        ++overflowDepth;
    }
}

// False once the outermost group closes: what follows it is not part of the document.
bool Parser::CloseGroup()
{
    FlushRun();
    if (skipChars > 0 && st.dest == Dest::Text)
        garbled = true;
    skipChars = 0;
    if (overflowDepth > 0) {
        --overflowDepth;
        return true;
    }
    if (st.dest == Dest::FontTable && fontNumber >= 0 && !fontName.isEmpty())
        EndFontName();
    if (stack.empty())
        return false;
    st = stack.back().state;
    if (--stack.back().groups == 0)
        stack.pop_back();
    return !stack.empty();
}

bool Parser::Skipped()
{
    if (skipChars > 0) {
        --skipChars;
        return true;
    }
    return st.dest == Dest::Skip;
}

// A fallback is what a writer puts after \uN for readers that lack the character: per count one
// character of text, a "?", an escaped byte or an approximation. A skip that takes a control word
// or a paragraph mark (or meets a group's end, CloseGroup) was given a count larger than the
// fallback written and has swallowed what followed it: such a read is not clean. Skips the
// control word that stands here, and true when it did.
bool Parser::SkippedWhole()
{
    if (skipChars == 0)
        return false;
    --skipChars;
    if (st.dest == Dest::Text)
        garbled = true;
    return true;
}

// The same for a character of text the skip takes: a separator of the program's records is
// no fallback, unless for its own full-width form ("#" for "＃").
void Parser::SkipTaken(char c)
{
    static constexpr std::string_view kSeparators = "*#^$~@/";
    if (st.dest == Dest::Text && kSeparators.find(c) != std::string_view::npos && skipFor != char16_t(0xFEE0 + c))
        garbled = true;
}

void Parser::TextByte(char c)
{
    if (skipChars > 0)
        SkipTaken(c);
    if (Skipped())
        return;
    if (st.dest == Dest::ColorTable) {
        if (c == ';')
            EndColor();
        return;
    }
    if (st.dest == Dest::FontTable && c == ';') {
        EndFontName();
        return;
    }
    // ASCII is the same in every code page; only a pending lead byte takes it as a trail byte.
    if (uchar(c) < 0x80 && bytes.isEmpty())
        run += QLatin1Char(c);
    else
        bytes += c;
}

void Parser::AppendChar(char16_t c)
{
    if (Skipped() || st.dest == Dest::ColorTable)
        return;
    FlushBytes();
    run += QChar(c);
}

void Parser::ControlSymbol(char c)
{
    switch (c) {
    case '\'': {
        const int hi = p < end ? HexValue(p[0]) : -1;
        const int lo = hi >= 0 && p + 1 < end ? HexValue(p[1]) : -1;
        if (hi < 0 || lo < 0) {
            p += hi >= 0 ? 1 : 0;
            return;
        }
        p += 2;
        TextByte(char(hi * 16 + lo));
        return;
    }
    case '*':
        st.dest = Dest::Skip;
        return;
    case '\\': case '{': case '}': TextByte(c); return;
    case '~': AppendChar(0x00A0); return;
    case '_': AppendChar(0x2011); return;
    case '\t': AppendChar(u'\t'); return;
    case '\r': case '\n':
        if (!SkippedWhole() && st.dest != Dest::Skip)
            ParagraphMark();
        return;
    default: return;   // \- optional hyphen, \: index entry and the like show nothing
    }
}

void Parser::ControlWord()
{
    if (p >= end)
        return;
    if (!IsLetter(*p)) {
        ControlSymbol(*p++);
        return;
    }
    if (*p == 'u' && p + 1 < end && IsDigit(p[1]) && st.dest != Dest::Skip && skipChars == 0
        && UnicodeChar())
        return;
    const char* name = p;
    while (p < end && IsLetter(*p))
        ++p;
    const std::string_view word(name, std::size_t(p - name));
    bool negative = false, hasParam = false;
    qint64 param = 0;
    if (p + 1 < end && *p == '-' && IsDigit(p[1])) {
        negative = true;
        ++p;
    }
    for (; p < end && IsDigit(*p); ++p) {
        hasParam = true;
        if (param < 100000000)
            param = param * 10 + (*p - '0');
    }
    if (p < end && *p == ' ')
        ++p;
    const int value = int(negative ? -param : param);
    if (word == "u") {
        if (!hasParam || SkippedWhole() || st.dest == Dest::Skip)
            return;
        const bool inRange = value >= -32768 && value <= 65535;
        const char16_t c = inRange ? char16_t(value < 0 ? value + 65536 : value) : 0;
        if (inRange) {
            FlushBytes();
            run += QChar(c);
        }
        SkipFallbackOf(c);
        return;
    }
    const auto it = Words().find(word);
    const WordInfo info = it == Words().end() ? WordInfo{Word::Unknown} : it->second;
    if (info.word == Word::Bin) {
        p += qBound<qint64>(qint64(0), qint64(value), qint64(end - p));
        return;
    }
    if (SkippedWhole())
        return;
    if (st.dest != Dest::Skip)
        Apply(info, hasParam, value);
}

// The common "\uN" with a positive N of up to five digits, read without the general word
// lookup; anything else is left to ControlWord.
bool Parser::UnicodeChar()
{
    const char* q = p + 1;
    int value = 0;
    for (int n = 0; q < end && IsDigit(*q); ++q, ++n) {
        if (n == 5)
            return false;
        value = value * 10 + (*q - '0');
    }
    if ((q < end && IsLetter(*q)) || value > 65535)
        return false;
    p = q < end && *q == ' ' ? q + 1 : q;
    FlushBytes();
    run += QChar(char16_t(value));
    SkipFallbackOf(char16_t(value));
    return true;
}

void Parser::SkipFallbackOf(char16_t c)
{
    skipChars = st.uc;
    skipFor = c;
}

void Parser::Apply(const WordInfo& info, bool hasParam, int param)
{
    switch (info.word) {
    case Word::Unknown: return;
    case Word::Par: ParagraphMark(); return;
    case Word::Line:
        FlushRun();
        if (st.dest == Dest::Text)
            sink.LineBreak(st.chr);
        return;
    case Word::Tab: AppendChar(u'\t'); return;
    case Word::Char: AppendChar(info.ch); return;
    case Word::SkipDest: FlushRun(); st.dest = Dest::Skip; return;
    case Word::FontTable:
        FlushRun();
        st.dest = Dest::FontTable;
        fontNumber = -1;
        return;
    case Word::ColorTable:
        FlushRun();
        st.dest = Dest::ColorTable;
        red = green = blue = -1;
        return;
    default: break;
    }
    FlushRun();
    if (st.dest == Dest::FontTable || st.dest == Dest::ColorTable)
        ApplyTableWord(info.word, param);
    else
        ApplyFormat(info.word, hasParam, param);
}

void Parser::ApplyTableWord(Word word, int param)
{
    switch (word) {
    case Word::F:
        fontNumber = param;
        fontCodePage = 0;
        fontName.clear();
        return;
    case Word::FCharset: fontCodePage = CodePageOfCharset(param); return;
    case Word::Cpg: fontCodePage = param; return;
    case Word::Red: red = qBound(0, param, 255); return;
    case Word::Green: green = qBound(0, param, 255); return;
    case Word::Blue: blue = qBound(0, param, 255); return;
    default: return;
    }
}

void Parser::ApplyFormat(Word word, bool hasParam, int param)
{
    const bool on = !hasParam || param != 0;
    RtfCharState& c = st.chr;
    RtfParaState& a = st.para;
    switch (word) {
    case Word::AnsiCpg: tables.codePage = param; return;
    case Word::Mac: tables.codePage = 10000; return;
    case Word::Pc: tables.codePage = 437; return;
    case Word::Pca: tables.codePage = 850; return;
    case Word::Deff: tables.defaultFont = param; return;
    case Word::Uc: st.uc = qBound(0, param, 16); return;
    case Word::Plain: c = RtfCharState{}; return;
    case Word::F: c.font = param; return;
    case Word::Fs: c.halfPoints = hasParam ? qBound(2, param, 3276) : 24; return;
    case Word::B: c.bold = on; return;
    case Word::I: c.italic = on; return;
    case Word::Ul: c.underline = on; return;
    case Word::UlNone: c.underline = false; return;
    case Word::Strike: c.strike = on; return;
    case Word::Cf: c.color = qMax(0, param); return;
    case Word::Highlight: c.highlight = qMax(0, param); return;
    case Word::Pard: a = RtfParaState{}; return;
    case Word::Ql: a.align = 0; return;
    case Word::Qc: a.align = 1; return;
    case Word::Qr: a.align = 2; return;
    case Word::Qj: a.align = 3; return;
    case Word::Li: a.leftTwips = param; return;
    case Word::Ri: a.rightTwips = param; return;
    case Word::Fi: a.firstTwips = param; return;
    case Word::Sb: a.beforeTwips = param; return;
    case Word::Sa: a.afterTwips = param; return;
    default: return;
    }
}

void Parser::ParagraphMark()
{
    FlushRun();
    if (st.dest == Dest::Text)
        sink.Paragraph(st.para);
}

void Parser::EndColor()
{
    const bool any = red >= 0 || green >= 0 || blue >= 0;
    tables.colors.append(any ? QColor(qMax(red, 0), qMax(green, 0), qMax(blue, 0)) : QColor());
    red = green = blue = -1;
}

void Parser::EndFontName()
{
    FlushBytes();
    fontName += run;
    run.resize(0);
    if (fontNumber >= 0)
        tables.fonts.insert(fontNumber, RtfFont{fontName.trimmed(), fontCodePage});
    fontName.clear();
}

int Parser::CurrentCodePage() const
{
    if (st.dest == Dest::FontTable)
        return fontCodePage != 0 ? fontCodePage : tables.codePage;
    const int font = st.chr.font >= 0 ? st.chr.font : tables.defaultFont;
    const auto it = tables.fonts.constFind(font);
    return it != tables.fonts.constEnd() && it->codePage != 0 ? it->codePage : tables.codePage;
}

void Parser::FlushBytes()
{
    if (bytes.isEmpty())
        return;
    bool decoded = true;
    run += DecodeBytes(bytes, CurrentCodePage(), &decoded);
    if (!decoded && st.dest == Dest::Text)
        garbled = true;
    bytes.resize(0);
}

void Parser::FlushRun()
{
    FlushBytes();
    if (run.isEmpty())
        return;
    if (st.dest == Dest::Text)
        sink.Text(run, st.chr);
    else if (st.dest == Dest::FontTable)
        fontName += run;
    run.resize(0);
}
}  // namespace

bool ParseRtf(const QByteArray& rtf, RtfSink& sink, RtfTables& tables, bool* clean)
{
    Parser parser(rtf, sink, tables);
    const bool whole = parser.Run();
    if (clean)
        *clean = parser.Clean();
    return whole;
}
