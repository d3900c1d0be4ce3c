#include "platform/font.h"

#include <QFontDatabase>
#include <QHash>
#include <QMutex>

#include <fontconfig/fontconfig.h>

#include <functional>
#include <system_error>
#include <unordered_set>
#include <vector>

namespace platform {

namespace {
const char* const kChineseFamilies[] = {"WenQuanYi Micro Hei", "WenQuanYi Zen Hei", "Noto Sans CJK SC",
                                        "AR PL UMing CN", "DejaVu Sans"};
const char* const kSansFamilies[] = {"DejaVu Sans", "Liberation Sans", "WenQuanYi Micro Hei"};
const char* const kSerifFamilies[] = {"DejaVu Serif", "Liberation Serif", "DejaVu Sans"};

QStringList Families(const char* const* list, int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << QString::fromLatin1(list[i]);
    return out;
}
}  // namespace

namespace {
// The family a font name is drawn in: the name itself where it is installed, else the first
// installed family the substitution table gives for it. Qt, given a name that no installed family
// carries, asks the font configuration to sort every font for it, twice for each face and script
// it loads; naming the installed family leaves that search to the rare character the face lacks.
// A name with neither keeps Qt's own search.
QString DrawnFamily(const QString& name)
{
    static QMutex guard;
    static QHash<QString, QString> drawn;
    static QHash<QString, QString> installed;   // by the lower-case name Qt's table gives
    QMutexLocker lock(&guard);
    if (const auto it = drawn.constFind(name); it != drawn.constEnd())
        return *it;
    if (installed.isEmpty())
        for (const QString& family : QFontDatabase::families())
            installed.insert(family.toLower(), family);
    QString family = name;
    if (!installed.contains(name.toLower()))
        for (const QString& substitute : QFont::substitutes(name))
            if (const auto it = installed.constFind(substitute.toLower()); it != installed.constEnd()) {
                family = *it;
                break;
            }
    drawn.insert(name, family);
    return family;
}
}  // namespace

QFont FontSpec::ToQFont() const
{
    QFont f(DrawnFamily(Name));
    if (Size > 0)
        f.setPointSizeF(Size);
    f.setBold(Bold);
    f.setItalic(Italic);
    f.setUnderline(Underline);
    f.setStrikeOut(Strikethrough);
    return f;
}

namespace {
struct CachedEntry
{
    FontSpec spec;
    QFont font;
    QFontMetricsF metrics;
};

const CachedEntry& Lookup(const FontSpec& spec)
{
    static std::vector<CachedEntry> cache;
    for (size_t i = 0; i < cache.size(); ++i) {
        if (cache[i].spec == spec) {
            if (i > 0)
                std::swap(cache[i], cache[0]);    // most recent first
            return cache[0];
        }
    }
    if (cache.size() >= 16)
        cache.pop_back();
    const QFont f = spec.ToQFont();
    cache.insert(cache.begin(), CachedEntry{spec, f, QFontMetricsF(f)});
    return cache[0];
}
}  // namespace

const FontSpec& SharedFont(const FontSpec& spec)
{
    struct Hash
    {
        size_t operator()(const FontSpec& f) const
        {
            return qHash(f.Name) ^ std::hash<float>()(f.Size) ^ (size_t(f.Bold) << 1) ^ (size_t(f.Italic) << 2) ^
                   (size_t(f.Underline) << 3) ^ (size_t(f.Strikethrough) << 4);
        }
    };
    static std::unordered_set<FontSpec, Hash> specs;   // its nodes never move
    return *specs.insert(spec).first;
}

const FontSpec& SharedFont()
{
    static const FontSpec& standard = SharedFont(FontSpec());
    return standard;
}

const QFont& CachedFont(const FontSpec& spec)
{
    return Lookup(spec).font;
}

const QFontMetricsF& CachedMetrics(const FontSpec& spec)
{
    return Lookup(spec).metrics;
}

void InstallFontSubstitutions()
{
    const QStringList chinese = Families(kChineseFamilies, std::size(kChineseFamilies));
    const QStringList sans = Families(kSansFamilies, std::size(kSansFamilies));
    const QStringList serif = Families(kSerifFamilies, std::size(kSerifFamilies));
    const QStringList chineseNames = {QStringLiteral("宋体"), QStringLiteral("仿宋"), QStringLiteral("仿宋_GB2312"),
                                      QStringLiteral("黑体"), QStringLiteral("楷体"), QStringLiteral("楷体_GB2312"),
                                      QStringLiteral("微软雅黑"), QStringLiteral("隶书"), QStringLiteral("幼圆"),
                                      QStringLiteral("SimSun"), QStringLiteral("SimHei"), QStringLiteral("Microsoft YaHei")};
    for (const QString& n : chineseNames)
        QFont::insertSubstitutions(n, chinese);
    // The fixed-pitch Song face sets every Latin letter and blank half as wide as a Chinese
    // character; captions count on it where a run of blanks leaves room for a link.
    const QStringList fixedPitch = QStringList{QStringLiteral("WenQuanYi Micro Hei Mono")} + chinese;
    for (const QString& n : {QStringLiteral("新宋体"), QStringLiteral("NSimSun")})
        QFont::insertSubstitutions(n, fixedPitch);
    const QStringList sansNames = {QStringLiteral("Arial"), QStringLiteral("Tahoma"), QStringLiteral("Verdana"),
                                   QStringLiteral("MS Sans Serif"), QStringLiteral("Arial Black"),
                                   QStringLiteral("Lucida Sans Unicode"), QStringLiteral("pron"),
                                   QStringLiteral("Kingsoft Phonetic Plain")};
    for (const QString& n : sansNames)
        QFont::insertSubstitutions(n, sans + chinese);
    const QStringList serifNames = {QStringLiteral("Times New Roman"), QStringLiteral("Georgia")};
    for (const QString& n : serifNames)
        QFont::insertSubstitutions(n, serif + chinese);
}

// Where no thread can be had, Qt reads the configuration itself at the first font.
FontConfigAhead::FontConfigAhead()
{
    try {
        reader_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
    }
}

void FontConfigAhead::Wait()
{
    if (reader_.joinable())
        reader_.join();
}

}  // namespace platform
