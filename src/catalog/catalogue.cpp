/*
 * Holds the built-in course catalogue as a compile-time table and answers questions about courses
 * from it. EntryOf turns each row into a CatalogueEntry, BuiltInCatalogue keeps the converted rows
 * in table order, and the download codes and the name list are derived from those entries. The
 * prose courses come from a second table, read either as one "$"-separated text or by row number.
 * The derived data is built on first use and kept for the rest of the run, so a change to the
 * tables needs no other step here, but names written out twice must be changed together.
 */
#include "catalog/catalogue.h"

#include <string_view>

#include <QHash>

#include "common/strings.h"
#include "notebook/notebook_course.h"

namespace {
// One row of the catalogue. Kinds: 'G' category or series group, 'C' course (its key is its
// name), 'N' the notebook, 'S' self-built textbook k (its name comes from the settings).
// tools/make_catalogue_lists.py reads the course rows of this table to write the title lists
// of the bundled program folder, so a course row stays on one line.
struct Row
{
    char kind;
    // Key, not text, of the row this one hangs under; empty at the top level. In the table a
    // parent stands before its children.
    const char* parent;
    // Empty for a course, since EntryOf takes the text instead; for a self-built textbook it is
    // the number 1 to 5 as text.
    const char* key;
    // For a course this is also the name DownloadCode looks up, so two courses must not share it.
    const char* text;
    // The table gives 3 to the rows without a parent and 1 to the others.
    int image;
    // Empty for the courses under 视频教材 and for rows that are not courses; DownloadCode then
    // returns an empty string.
    const char* code;
};

// clang-format off
constexpr Row kCatalogue[] = {
    {'G', "", "视频教材", "视频教材", 3, ""},
    {'G', "视频教材", "视频教材父1", "品牌教材", 1, ""},
    {'C', "视频教材父1", "", "走遍美国", 1, ""},
    {'C', "视频教材父1", "", "纵横美国", 1, ""},
    {'C', "视频教材父1", "", "英语900句视频版", 1, ""},
    {'C', "视频教材父1", "", "实用英语情景会话", 1, ""},
    {'C', "视频教材父1", "", "365天口语大全", 1, ""},
    {'G', "视频教材父1", "视频教材子1", "经典四册教程视频版", 1, ""},
    {'C', "视频教材子1", "", "经典四册教程第一册视频版", 1, ""},
    {'C', "视频教材子1", "", "经典四册教程第二册视频版", 1, ""},
    {'C', "视频教材子1", "", "经典四册教程第三册视频版", 1, ""},
    {'C', "视频教材子1", "", "经典四册教程第四册视频版", 1, ""},
    {'G', "视频教材", "视频教材父2", "电影", 1, ""},
    {'C', "视频教材父2", "", "[电影]阿甘正传", 1, ""},
    {'C', "视频教材父2", "", "[电影]肖申克的救赎", 1, ""},
    {'C', "视频教材父2", "", "[电影]费城故事", 1, ""},
    {'C', "视频教材父2", "", "[电影]奔腾年代", 1, ""},
    {'C', "视频教材父2", "", "[电影]傲慢与偏见", 1, ""},
    {'C', "视频教材父2", "", "[电影]泰坦尼克号", 1, ""},
    {'C', "视频教材父2", "", "[电影]蒙娜丽莎的微笑", 1, ""},
    {'C', "视频教材父2", "", "[电影]BJ单身日记", 1, ""},
    {'C', "视频教材父2", "", "[电影]公主日记", 1, ""},
    {'C', "视频教材父2", "", "[电影]居家男人", 1, ""},
    {'C', "视频教材父2", "", "[电影]美丽心灵", 1, ""},
    {'C', "视频教材父2", "", "[电影]电子情书", 1, ""},
    {'C', "视频教材父2", "", "[电影]逃跑的新娘", 1, ""},
    {'C', "视频教材父2", "", "[电影]老爸向前冲", 1, ""},
    {'C', "视频教材父2", "", "[电影]哈利波特与魔法石", 1, ""},
    {'C', "视频教材父2", "", "[电影]功夫熊猫1", 1, ""},
    {'C', "视频教材父2", "", "[电影]功夫熊猫2", 1, ""},
    {'C', "视频教材父2", "", "[电影]冰河世纪1", 1, ""},
    {'C', "视频教材父2", "", "[电影]冰河世纪2", 1, ""},
    {'C', "视频教材父2", "", "[电影]冰河世纪3", 1, ""},
    {'C', "视频教材父2", "", "[电影]怪物史莱克1", 1, ""},
    {'C', "视频教材父2", "", "[电影]怪物史莱克2", 1, ""},
    {'C', "视频教材父2", "", "[电影]怪物史莱克3", 1, ""},
    {'C', "视频教材父2", "", "[电影]玩具总动员", 1, ""},
    {'C', "视频教材父2", "", "[电影]马达加斯加1", 1, ""},
    {'C', "视频教材父2", "", "[电影]马达加斯加2", 1, ""},
    {'C', "视频教材父2", "", "[电影]马达加斯加3", 1, ""},
    {'C', "视频教材父2", "", "[电影]狮子王1", 1, ""},
    {'C', "视频教材父2", "", "[电影]狮子王2", 1, ""},
    {'C', "视频教材父2", "", "[电影]海底总动员", 1, ""},
    {'G', "视频教材", "视频教材父3", "美剧", 1, ""},
    {'C', "视频教材父3", "", "老友记第1季", 1, ""},
    {'C', "视频教材父3", "", "老友记第2季", 1, ""},
    {'C', "视频教材父3", "", "老友记第3季", 1, ""},
    {'C', "视频教材父3", "", "老友记第4季", 1, ""},
    {'C', "视频教材父3", "", "老友记第5季", 1, ""},
    {'C', "视频教材父3", "", "老友记第6季", 1, ""},
    {'C', "视频教材父3", "", "老友记第7季", 1, ""},
    {'C', "视频教材父3", "", "老友记第8季", 1, ""},
    {'C', "视频教材父3", "", "老友记第9季", 1, ""},
    {'C', "视频教材父3", "", "老友记第10季", 1, ""},
    {'G', "", "实用口语", "实用口语", 3, ""},
    {'C', "实用口语", "", "日常英语口语句库", 1, "rcyykyjk"},
    {'C', "实用口语", "", "英语900句", 1, "yy900"},
    {'C', "实用口语", "", "常用英语会话", 1, "cyyyhh"},
    {'C', "实用口语", "", "英语口语句型速成", 1, "yykyjxsc"},
    {'C', "实用口语", "", "常用口语1000句", 1, "cyky1000"},
    {'C', "实用口语", "", "英语会话入门与提高", 1, "yyhhrmytg"},
    {'C', "实用口语", "", "真实生活口语", 1, "zsshky"},
    {'C', "实用口语", "", "英语会话300句", 1, "yyhh300"},
    {'C', "实用口语", "", "从ABC到流利口语", 1, "cabcdllky"},
    {'C', "实用口语", "", "轻松美语会话", 1, "qsmyhh"},
    {'C', "实用口语", "", "轻松美语会话口袋丛书", 1, "qsmyhhkdcs"},
    {'C', "实用口语", "", "口语培训课程入门篇", 1, "kypxkcrmp"},
    {'C', "实用口语", "", "口语培训课程提高篇", 1, "kypxkctgp"},
    {'C', "实用口语", "", "英语口语900句", 1, "yyky900"},
    {'C', "实用口语", "", "新英语900句基础篇", 1, "xyy900jcp"},
    {'C', "实用口语", "", "新英语900句生活篇", 1, "xyy900shp"},
    {'C', "实用口语", "", "英语900句经典版", 1, "yy900jdb"},
    {'G', "", "出国口语", "出国口语", 3, ""},
    {'C', "出国口语", "", "出国实用英语会话", 1, "cgsyyyhh"},
    {'C', "出国口语", "", "美国观光英语会话", 1, "mgggyyhh"},
    {'C', "出国口语", "", "实用旅游口语", 1, "sylyky"},
    {'C', "出国口语", "", "十天学会简单英语", 1, "stxhjdyy"},
    {'C', "出国口语", "", "出国口语一本通", 1, "cgkyybt"},
    {'G', "", "职场口语", "职场口语", 3, ""},
    {'C', "职场口语", "", "办公室实用英语口语", 1, "bgssyyyky"},
    {'C', "职场口语", "", "求职口语300句", 1, "qzky300"},
    {'C', "职场口语", "", "职场口语急救包", 1, "zckyjjb"},
    {'C', "职场口语", "", "求职口语实战", 1, "qzkysz"},
    {'C', "职场口语", "", "商务英语口语900句", 1, "swyyky900"},
    {'C', "职场口语", "", "商务英语300句", 1, "swyy300"},
    {'G', "", "品牌教材", "品牌教材", 3, ""},
    {'G', "品牌教材", "品牌教材父1", "经典四册教程英音版", 1, ""},
    {'C', "品牌教材父1", "", "经典四册教程英音版第一册", 1, "jdscjcyyb1"},
    {'C', "品牌教材父1", "", "经典四册教程英音版第二册", 1, "jdscjcyyb2"},
    {'C', "品牌教材父1", "", "经典四册教程英音版第三册", 1, "jdscjcyyb3"},
    {'C', "品牌教材父1", "", "经典四册教程英音版第四册", 1, "jdscjcyyb4"},
    {'G', "品牌教材", "品牌教材父2", "经典四册教程美音版", 1, ""},
    {'C', "品牌教材父2", "", "经典四册教程美音版第一册", 1, "jdscjcmyb1"},
    {'C', "品牌教材父2", "", "经典四册教程美音版第二册", 1, "jdscjcmyb2"},
    {'C', "品牌教材父2", "", "经典四册教程美音版第三册", 1, "jdscjcmyb3"},
    {'C', "品牌教材父2", "", "经典四册教程美音版第四册", 1, "jdscjcmyb4"},
    {'G', "品牌教材", "品牌教材父3", "背诵为王", 1, ""},
    {'C', "品牌教材父3", "", "背诵为王第一册", 1, "bsww1"},
    {'C', "品牌教材父3", "", "背诵为王第二册", 1, "bsww2"},
    {'C', "品牌教材父3", "", "背诵为王第三册", 1, "bsww3"},
    {'C', "品牌教材父3", "", "背诵为王第四册", 1, "bsww4"},
    {'G', "品牌教材", "品牌教材父4", "美语名师系列", 1, ""},
    {'C', "品牌教材父4", "", "美语名师系列入门级", 1, "mymsxlrmj"},
    {'C', "品牌教材父4", "", "美语名师系列初级", 1, "mymsxlcj"},
    {'C', "品牌教材父4", "", "美语名师系列中级", 1, "mymsxlzj"},
    {'C', "品牌教材父4", "", "美语名师系列高级", 1, "mymsxlgj"},
    {'C', "品牌教材", "", "走遍美国MP3版", 1, "zbmgmp3"},
    {'G', "", "英语考试", "英语考试", 3, ""},
    {'C', "英语考试", "", "英语四级听力真题", 1, "yysjtlzt2"},
    {'C', "英语考试", "", "听故事背六级单词", 1, "tgsbljdc"},
    {'C', "英语考试", "", "考研英语高分必背30篇", 1, "kyyygfbb30"},
    {'C', "英语考试", "", "雅思口语必背句", 1, "yskybbj"},
    {'C', "英语考试", "", "新托福口语黄金70题", 1, "xtfkyhj70"},
    {'C', "英语考试", "", "100句背7000个单词", 1, "100b7000dc"},
    {'G', "", "美文演讲", "美文演讲", 3, ""},
    {'C', "美文演讲", "", "口语培训课程美文背诵30篇", 1, "kypxkcmwbs30"},
    {'C', "美文演讲", "", "英语名篇名段背诵精华", 1, "yympmdbsjh"},
    {'C', "美文演讲", "", "励志美文精华", 1, "lzmwjh"},
    {'C', "美文演讲", "", "名人励志演讲", 1, "mrlzyj2"},
    {'C', "美文演讲", "", "国家元首演讲选", 1, "gjysyjx"},
    {'G', "", "电影原声", "电影原声", 3, ""},
    {'C', "电影原声", "", "[电影原声]阿甘正传", 1, "dyysagzz"},
    {'C', "电影原声", "", "[电影原声]冰河世纪1", 1, "dyysbhsj1"},
    {'C', "电影原声", "", "[电影原声]功夫熊猫1", 1, "dyysgfxm1"},
    {'C', "电影原声", "", "[电影原声]泰坦尼克号", 1, "dyysttnkh"},
    {'C', "电影原声", "", "[电影原声]肖申克的救赎", 1, "dyysxhkdjs"},
    {'C', "电影原声", "", "[电影原声]公主日记", 1, "dyysgzrj"},
    {'C', "电影原声", "", "[电影原声]蒙娜丽莎的微笑", 1, "dyysmnlsdwx"},
    {'C', "电影原声", "", "[电影原声]逃跑的新娘", 1, "dyystpdxn"},
    {'N', "", "我的笔记本", "我的笔记本", 3, ""},
    {'G', "", "自建课本", "自建课本", 3, ""},
    {'S', "自建课本", "1", "[自建]课本1", 1, ""},
    {'S', "自建课本", "2", "[自建]课本2", 1, ""},
    {'S', "自建课本", "3", "[自建]课本3", 1, ""},
    {'S', "自建课本", "4", "[自建]课本4", 1, ""},
    {'S', "自建课本", "5", "[自建]课本5", 1, ""},
};

// Names that course nodes are recognised by but that the tree does not show; the last one
// stands in the list twice.
constexpr const char* kUnlistedNames[] = {"那些给我勇气的美文", "口语培训课程900句", "商务英语300句"};

// The prose courses, rows 1 to 22; a null row stands for the empty entry between rows 8 and 9,
// an empty one for a pair of line breaks between two neighbours.
constexpr const char* kProseRows[] = {
    "经典四册教程英音版第一册", "经典四册教程美音版第一册", "",
    "经典四册教程美音版第二册", "经典四册教程美音版第三册", "经典四册教程美音版第四册", "",
    "经典四册教程第二册视频版", "经典四册教程第三册视频版", "经典四册教程第四册视频版", nullptr,
    "经典四册教程英音版第二册", "经典四册教程英音版第三册", "经典四册教程英音版第四册", "",
    "口语培训课程美文背诵30篇", "",
    "背诵为王第一册", "背诵为王第二册", "听故事背六级单词", "考研英语高分必背30篇",
    "英语名篇名段背诵精华", "励志美文精华", "背诵为王第三册", "背诵为王第四册", "",
    "美语名师系列高级", "美语名师系列中级",
};
// clang-format on

// The catalogue's notebook row is the notebook course under its one name.
constexpr bool NotebookRowIsTheNotebookCourse()
{
    // Only the first 'N' row is compared, and a table without one yields false, so removing the
    // row stops the build just as renaming it does.
    for (const Row& r : kCatalogue)
        if (r.kind == 'N')
            return std::string_view(r.key) == kNotebookCourseName && std::string_view(r.text) == kNotebookCourseName;
    return false;
}
static_assert(NotebookRowIsTheNotebookCourse());

// Initialised at program start, so ProseBookList must not be called from another source file's
// static initialiser, which may run earlier.
const QString kLineBreaks = QStringLiteral("\r\n\r\n");

// The table's narrow literals must be compiled as UTF-8, because fromUtf8 would garble names
// stored in another encoding.
CatalogueEntry EntryOf(const Row& r)
{
    CatalogueEntry e;
    // A letter other than 'C', 'N' or 'S' falls through to Group, so a mistyped kind raises no
    // error.
    e.kind = r.kind == 'C' ? CatalogueEntry::Course
             : r.kind == 'N' ? CatalogueEntry::Notebook
             : r.kind == 'S' ? CatalogueEntry::SelfBuilt
                             : CatalogueEntry::Group;
    e.parentKey = QString::fromUtf8(r.parent);
    e.text = QString::fromUtf8(r.text);
    // A course is keyed by its own name: the row for 英语900句 has an empty key and gets the key
    // 英语900句, while the group shown as 电影 keeps 视频教材父2.
    e.key = e.kind == CatalogueEntry::Course ? e.text : QString::fromUtf8(r.key);
    e.image = r.image;
    e.code = QString::fromUtf8(r.code);
    // The key doubles as the textbook number: "3" gives 3. A key that is not a number would give
    // 0.
    if (e.kind == CatalogueEntry::SelfBuilt)
        e.selfBuilt = e.key.toInt();
    return e;
}

// Groups are left out because they are not courses, and self-built textbooks because their names
// can change with the settings.
QString BuildBookNameList()
{
    // The leading "$" puts a separator on both sides of every name, the first included. A search
    // for "$英语900句$" therefore cannot stop inside 英语900句视频版 or 英语900句经典版.
    QString list = QStringLiteral("$");
    for (const CatalogueEntry& e : BuiltInCatalogue())
        if (e.kind == CatalogueEntry::Course || e.kind == CatalogueEntry::Notebook)
            list += e.text + u'$';
    // Appended after the catalogue, so a search from the left finds the catalogue's own 商务英语300句
    // before the repeated one.
    for (const char* name : kUnlistedNames)
        list += QString::fromUtf8(name) + u'$';
    return list;
}

// Joins the prose rows into one text that begins and ends with "$". It starts
// "$经典四册教程英音版第一册$经典四册教程美音版第一册$", then come two line breaks and "$", then 经典四册教程美音版第二册.
QString BuildProseBookList()
{
    QString list = QStringLiteral("$");
    for (const char* row : kProseRows) {
        // The null test must come first, since the next branch dereferences row. A null row adds a
        // bare "$", which leaves "$$" after 经典四册教程第四册视频版.
        if (!row)
            list += u'$';
        else if (*row == 0)
            list += kLineBreaks + u'$';
        else
            list += QString::fromUtf8(row) + u'$';
    }
    return list;
}
}  // namespace

// Callers share one vector and may keep the reference while the program runs. The order is that of
// the table, which puts parents ahead of their children.
const std::vector<CatalogueEntry>& BuiltInCatalogue()
{
    // A local static is initialised exactly once even if several threads arrive together, and
    // later calls only return it.
    static const std::vector<CatalogueEntry> entries = [] {
        std::vector<CatalogueEntry> v;
        for (const Row& r : kCatalogue)
            v.push_back(EntryOf(r));
        return v;
    }();
    return entries;
}

// Compares the shown text, not the key, so both groups shown as 品牌教材 match: the top-level one and
// the one below 视频教材. Renaming a top-level row means changing this list too.
bool IsExpandedAtStart(const QString& nodeText)
{
    static const QStringList texts = {
        NotebookCourse(), QStringLiteral("自建课本"), QStringLiteral("美文演讲"),
        QStringLiteral("电影原声"), QStringLiteral("英语考试"), QStringLiteral("出国口语"),
        QStringLiteral("职场口语"), QStringLiteral("实用口语"), QStringLiteral("视频教材"),
        QStringLiteral("品牌教材")};
    return texts.contains(nodeText);
}

// Needs the exact course name: 英语900句 gives "yy900", while 走遍美国, which has no code, and an unknown
// name both give an empty string. A caller cannot tell these two cases apart.
QString DownloadCode(const QString& course)
{
    static const QHash<QString, QString> codes = [] {
        QHash<QString, QString> h;
        // Should two courses ever share a name, insert would keep the code of the later row.
        for (const CatalogueEntry& e : BuiltInCatalogue())
            if (e.kind == CatalogueEntry::Course && !e.code.isEmpty())
                h.insert(e.text, e.code);
        return h;
    }();
    return codes.value(course);
}

const QString& BookNameList()
{
    static const QString list = BuildBookNameList();
    return list;
}

const QString& ProseBookList()
{
    static const QString list = BuildProseBookList();
    return list;
}

// Rows count from 1 and skip the null and empty entries. Row 3 is 经典四册教程美音版第二册, although an empty
// entry stands before it, and row 9, the first after the null entry, is 经典四册教程英音版第二册. A row below
// 1 or above 22 gives a null QString.
QString ProseBook(int row)
{
    int n = 0;
    // The order of the tests matters: r guards the dereference, and n grows only for a real name,
    // so separators do not shift the numbering.
    for (const char* r : kProseRows)
        if (r && *r && ++n == row)
            return QString::fromUtf8(r);
    return QString();
}

// Looks for the text anywhere in the joined list, so part of a listed name, such as 背诵为王, counts
// as found too.
bool IsProseBook(const QString& course)
{
    return InStr(ProseBookList(), course) > 0;
}

// Must stay equal to the text of a course row, at present the first one under 实用口语; the compiler
// does not check this.
QString DefaultCourse()
{
    return QStringLiteral("日常英语口语句库");
}

// For 1 to 5 this gives the texts of the 'S' rows, so 3 gives [自建]课本3, and the two must be changed
// together. k is not checked against that range.
QString DefaultSelfBuiltName(int k)
{
    return QStringLiteral("[自建]课本") + QString::number(k);
}
