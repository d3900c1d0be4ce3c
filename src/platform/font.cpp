#include "platform/font.h"

#include <QFontDatabase>
#include <QHash>
#include <QMutex>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <mutex>
#include <string>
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

// One mapping of each font file, shared by every face opened from it.
//
// FreeType maps a font file anew for each face it opens, and Qt opens a face for each face of a
// collection it uses and again for each thread that draws text: the Chinese collection's plain
// and fixed-pitch faces kept about 3 MiB each of the same file resident. The program's own
// FT_New_Face, below, takes the place of FreeType's for every caller in the process (the
// dynamic linker finds the program's definition first) and opens the face over the file's one
// mapping instead.
//
// A mapping stays for the process's life, so that a face closed out of turn can never leave
// another face reading unmapped memory; once its last face is closed its pages are handed back
// (they read from the file again if a face opens). A file changed on disk gets a new mapping.
namespace {
struct FontFileMapping
{
    const FT_Byte* data = nullptr;
    FT_Long size = 0;
    dev_t device = 0;
    ino_t inode = 0;
    timespec modified{};
    int faces = 0;
};

// Both outlive every face: faces are still closed while the process ends.
std::mutex& FontFilesMutex()
{
    static auto* mutex = new std::mutex;
    return *mutex;
}

std::multimap<std::string, FontFileMapping>& FontFiles()
{
    static auto* files = new std::multimap<std::string, FontFileMapping>;
    return *files;
}

bool SameFile(const FontFileMapping& m, const struct stat& st)
{
    return m.device == st.st_dev && m.inode == st.st_ino && m.size == FT_Long(st.st_size) &&
           m.modified.tv_sec == st.st_mtim.tv_sec && m.modified.tv_nsec == st.st_mtim.tv_nsec;
}

// The mapping of the file as it is on disk now; null where it cannot be mapped. Called locked.
FontFileMapping* MappedFontFile(const char* path)
{
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat st;
    FontFileMapping* found = nullptr;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        auto [first, last] = FontFiles().equal_range(path);
        for (auto it = first; it != last && !found; ++it)
            if (SameFile(it->second, st))
                found = &it->second;
        if (!found) {
            void* data = mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (data != MAP_FAILED) {
                FontFileMapping m;
                m.data = static_cast<const FT_Byte*>(data);
                m.size = FT_Long(st.st_size);
                m.device = st.st_dev;
                m.inode = st.st_ino;
                m.modified = st.st_mtim;
                found = &FontFiles().emplace(path, m)->second;
            }
        }
    }
    close(fd);
    return found;
}

// A mapping no face reads any more hands its pages back. Called locked.
void DropPagesIfUnused(FontFileMapping& m)
{
    if (m.faces == 0)
        madvise(const_cast<FT_Byte*>(m.data), size_t(m.size), MADV_DONTNEED);
}

// Runs when FreeType closes a face opened over a shared mapping.
void FontFaceClosed(void* object)
{
    auto face = static_cast<FT_Face>(object);
    auto* m = static_cast<FontFileMapping*>(face->generic.data);
    face->generic.data = nullptr;
    face->generic.finalizer = nullptr;
    if (!m)
        return;
    std::lock_guard lock(FontFilesMutex());
    if (m->faces > 0) {
        --m->faces;
        DropPagesIfUnused(*m);
    }
}
}  // namespace

}  // namespace platform

extern "C" FT_Error FT_New_Face(FT_Library library, const char* path, FT_Long index, FT_Face* face)
{
    using namespace platform;
    if (path) {
        std::unique_lock lock(FontFilesMutex());
        if (FontFileMapping* m = MappedFontFile(path)) {
            const FT_Error error = FT_New_Memory_Face(library, m->data, m->size, index, face);
            if (!error && face && *face) {
                (*face)->generic.data = m;
                (*face)->generic.finalizer = FontFaceClosed;
                ++m->faces;
            }
            DropPagesIfUnused(*m);
            return error;
        }
    }
    // Where the file cannot be mapped, FreeType reads it its own way.
    FT_Open_Args args{};
    args.flags = FT_OPEN_PATHNAME;
    args.pathname = const_cast<char*>(path);
    return FT_Open_Face(library, &args, index, face);
}
