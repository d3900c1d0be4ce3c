#include "platform/font.h"

#include <QFile>
#include <QGuiApplication>
#include <QFontDatabase>
#include <QHash>
#include <QMutex>

#include <fontconfig/fontconfig.h>

#include <functional>
#include <system_error>
#include <unordered_set>
#include <utility>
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

namespace {
// The files of the installed faces whose given property has the given value, a file once for
// each of its faces.
QStringList FaceFiles(const char* property, const FcChar8* value)
{
    QStringList out;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, property, value);
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
    if (FcFontSet* found = FcFontList(nullptr, pattern, objects)) {
        for (int i = 0; i < found->nfont; ++i)
            if (FcChar8* file = nullptr; FcPatternGetString(found->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
                out << QString::fromUtf8(reinterpret_cast<const char*>(file));
        FcFontSetDestroy(found);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return out;
}

// The file of the first installed family of a list where that file holds more than one face.
QString CollectionFile(const char* const* families, int n)
{
    for (int i = 0; i < n; ++i) {
        const QStringList files = FaceFiles(FC_FAMILY, reinterpret_cast<const FcChar8*>(families[i]));
        if (files.isEmpty())
            continue;
        const QByteArray file = files.first().toUtf8();
        const bool faces = FaceFiles(FC_FILE, reinterpret_cast<const FcChar8*>(file.constData())).size() > 1;
        return faces ? files.first() : QString();
    }
    return {};
}

// The bytes of the collection file mapped once, or nothing where it could not be mapped; the
// mapping is kept for the life of the process.
QByteArray MapCollection(const QString& path)
{
    if (path.isEmpty())
        return {};
    auto* file = new QFile(path);
    const uchar* data = file->open(QIODevice::ReadOnly) ? file->map(0, file->size()) : nullptr;
    if (!data) {
        delete file;
        return {};
    }
    // The font database keeps references to these bytes and never copies them out of the map.
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), file->size());
}

// The Chinese font's mapped bytes and its file, from the configuration's reader to the font
// database; written by the reader before it is joined.
struct MappedFont
{
    QByteArray bytes;
    QString file;
} g_chineseFont;
}  // namespace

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

// The Chinese font is one file of several faces (the text face and its fixed-pitch face, in
// which 新宋体 is drawn). Opened by name, every face drawn maps the file again, and the pages of
// the tables and glyphs the faces share are held once per face. Handed to the font database as
// data over one mapping, every face of it is opened over that mapping. The file itself is then
// left out of the font configuration's system fonts, so that each of its families and faces is
// found only in the data, whatever order the configuration lists fonts in; the configuration's
// fallback for Chinese characters in the Latin fonts searches the data's faces as it searched
// the file's. Where the file cannot be mapped, the configuration keeps it.
FontConfigAhead::FontConfigAhead()
{
    const auto read = [] {
        FcConfig* config = FcInitLoadConfigAndFonts();
        if (!config)
            return;
        FcConfigSetCurrent(config);
        FcConfigDestroy(config);   // the configuration keeps its own reference
        const QString path = CollectionFile(kChineseFamilies, std::size(kChineseFamilies));
        if (path.isEmpty() || path.contains(u'*') || path.contains(u'?'))
            return;
        QByteArray bytes = MapCollection(path);
        if (bytes.isEmpty())
            return;
        const QByteArray rule = "<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"fonts.dtd\"><fontconfig>"
                                "<selectfont><rejectfont><glob>" +
                                path.toHtmlEscaped().toUtf8() +
                                "</glob></rejectfont></selectfont></fontconfig>";
        if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(rule.constData()), FcFalse) &&
            FcConfigBuildFonts(config)) {
            g_chineseFont = {std::move(bytes), path};
        }
    };
    // Where no thread can be had, the configuration is read here.
    try {
        reader_ = std::thread(read);
    } catch (const std::system_error&) {
        read();
    }
}

void FontConfigAhead::Wait()
{
    if (reader_.joinable())
        reader_.join();
    if (g_chineseFont.bytes.isEmpty())
        return;
    // Not to be without the font where there is no font database yet to take its data, or the
    // data were refused: it is opened from its file then.
    const MappedFont font = std::exchange(g_chineseFont, {});
    if (!qGuiApp) {
        const QByteArray file = font.file.toUtf8();
        FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(file.constData()));
    } else if (QFontDatabase::addApplicationFontFromData(font.bytes) < 0) {
        QFontDatabase::addApplicationFont(font.file);
    }
}

}  // namespace platform
