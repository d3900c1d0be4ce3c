/*
 * Translates text commands into settings and commands on MciDevice objects, which a map owns by
 * lower-case alias. mciSendString splits a lower-cased copy of the text into words for verbs,
 * aliases and keywords, and passes the original text along where a file name must keep its
 * spelling. "open" adds a device to the map and "close" destroys it; the other verbs go through
 * DeviceCommand to helpers that answer directly or set the device up and return its Error().
 */
#include <QHash>
#include <QStringList>

#include <map>
#include <memory>

#include "platform/mci_device.h"

namespace platform {

namespace {
// The devices opened through the string commands, by alias (lower case).
std::map<QString, std::unique_ptr<MciDevice>>& Aliases()
{
    static std::map<QString, std::unique_ptr<MciDevice>> a;
    return a;
}

// The word after key in the command's words; empty when the key is not there.
QString After(const QStringList& words, const char* key)
{
    // The words are already in lower case, so key must be too. The first match counts, and a key
    // that is the last word gives an empty result.
    const qsizetype i = words.indexOf(QLatin1String(key));
    return i >= 0 && i + 1 < words.size() ? words.at(i + 1) : QString();
}

// A whole decimal number after key; -1 when missing or not a number.
long long NumberAfter(const QStringList& words, const char* key)
{
    bool ok = false;
    // Negative numbers also become -1, which MciDevice takes as "not given" for From and To.
    const long long v = After(words, key).toLongLong(&ok);
    return ok && v >= 0 ? v : -1;
}

// "open new type waveaudio alias capture" gives the type "waveaudio", no file name and the alias
// "capture". The device enters the map only after its Open succeeds; on an error it is destroyed
// on return and the alias stays free.
int OpenAlias(const QStringList& words, const QString& command)
{
    const QString alias = After(words, "alias");
    if (words.size() < 2 || alias.isEmpty())
        return MciDevice::mciErrUnrecognized;
    if (Aliases().count(alias))
        return MciDevice::mciErrDuplicateAlias;
    auto device = std::make_unique<MciDevice>();
    device->DeviceType = After(words, "type");
    // The element keeps its spelling: file names are case-sensitive here.
    const QString element = command.simplified().section(QLatin1Char(' '), 1, 1);
    device->FileName = words.at(1) == QLatin1String("new") ? QString() : element;
    device->SetCommand(QStringLiteral("Open"));
    if (device->Error())
        return device->Error();
    Aliases()[alias] = std::move(device);
    return 0;
}

// "set <alias> alignment A bitspersample B samplespersec R channels C bytespersec Y"; the
// alignment and bytes per second must agree with the other three.
int SetFormat(MciDevice& d, const QStringList& words)
{
    // Two channels of 16 bits at 44100 samples per second, for example, go with an alignment of 4
    // and 176400 bytes per second.
    const WaveFormat f{int(NumberAfter(words, "channels")), int(NumberAfter(words, "bitspersample")),
                       int(NumberAfter(words, "samplespersec"))};
    if (!f.Valid() || NumberAfter(words, "alignment") != f.BlockAlign()
        || NumberAfter(words, "bytespersec") != f.BytesPerSecond())
        return MciDevice::mciErrOutOfRange;
    return d.SetWaveFormat(f) ? 0 : int(MciDevice::mciErrNotReady);
}

// The time format is only checked, not stored, because the device works in milliseconds alone.
int Set(MciDevice& d, const QStringList& words)
{
    if (words.contains(QLatin1String("time")))
        return After(words, "format") == QLatin1String("ms") || After(words, "format") == QLatin1String("milliseconds")
                   ? 0 : int(MciDevice::mciErrUnsupported);
    if (words.contains(QLatin1String("alignment")))
        return SetFormat(d, words);
    return MciDevice::mciErrUnsupported;
}

QString ModeText(int mode)
{
    switch (mode) {
    case MciDevice::mciModeStop: return QStringLiteral("stopped");
    case MciDevice::mciModePlay: return QStringLiteral("playing");
    case MciDevice::mciModeRecord: return QStringLiteral("recording");
    case MciDevice::mciModeSeek: return QStringLiteral("seeking");
    case MciDevice::mciModePause: return QStringLiteral("paused");
    // A device that is not open ends up here.
    default: return QStringLiteral("not ready");
    }
}

int Status(MciDevice& d, const QStringList& words, QString* ret)
{
    // The third word, after the verb and alias; when it is absent the empty value matches nothing
    // and the request is refused with ret untouched.
    const QString what = words.value(2);
    QString answer;
    if (what == QLatin1String("mode"))
        answer = ModeText(d.Mode());
    else if (what == QLatin1String("length"))
        answer = QString::number(d.Length());
    else if (what == QLatin1String("position"))
        answer = QString::number(d.Position());
    else
        return MciDevice::mciErrUnsupported;
    if (ret)
        *ret = answer;
    return 0;
}

// SetCommand returns nothing, so the outcome is read back from Error().
int Issue(MciDevice& d, const QString& command)
{
    d.SetCommand(command);
    return d.Error();
}

int Seek(MciDevice& d, const QStringList& words)
{
    const QString to = After(words, "to");
    // A missing or unreadable target becomes -1, which the device refuses as out of range. "end"
    // is the length at this moment.
    d.SetTo(to == QLatin1String("start") ? 0 : to == QLatin1String("end") ? d.Length() : NumberAfter(words, "to"));
    return Issue(d, QStringLiteral("Seek"));
}

// "play capture from 1500" sets From to 1500 and To to -1, so it plays to the end; without "from"
// it goes on from the present position.
int Play(MciDevice& d, const QStringList& words)
{
    d.SetFrom(NumberAfter(words, "from"));
    d.SetTo(NumberAfter(words, "to"));
    return Issue(d, QStringLiteral("Play"));
}

int Save(MciDevice& d, const QString& command)
{
    // The file name is the rest of the command after "save <alias> ", blanks and all.
    const QString rest = command.trimmed().section(QLatin1Char(' '), 2).trimmed();
    QString name = rest;
    // One pair of enclosing quotes is dropped: "My Take.wav" in quotes becomes the bare name. The
    // size test keeps a single quote mark from counting as both ends.
    if (name.size() >= 2 && name.startsWith(QLatin1Char('"')) && name.endsWith(QLatin1Char('"')))
        name = name.mid(1, name.size() - 2);
    if (name.isEmpty())
        return MciDevice::mciErrUnrecognized;
    d.FileName = name;
    return Issue(d, QStringLiteral("Save"));
}

int CloseAlias(const QString& alias)
{
    // Erasing the entry destroys the device, whose destructor also takes it off the list CloseAll
    // walks.
    Aliases().erase(alias);
    return 0;
}

int DeviceCommand(MciDevice& d, const QString& verb, const QStringList& words, const QString& command, QString* ret)
{
    if (verb == QLatin1String("set")) return Set(d, words);
    if (verb == QLatin1String("status")) return Status(d, words, ret);
    if (verb == QLatin1String("seek")) return Seek(d, words);
    if (verb == QLatin1String("play")) return Play(d, words);
    if (verb == QLatin1String("save")) return Save(d, command);
    if (verb == QLatin1String("record")) return Issue(d, QStringLiteral("Record"));
    if (verb == QLatin1String("stop")) return Issue(d, QStringLiteral("Stop"));
    if (verb == QLatin1String("pause")) return Issue(d, QStringLiteral("Pause"));
    return MciDevice::mciErrUnrecognized;
}
}  // namespace

int mciSendString(const QString& command, QString* ret)
{
    const QStringList words = command.simplified().toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // value() gives an empty string for a missing word, so an empty command finds no alias and
    // returns mciErrInvalidDevice.
    const QString verb = words.value(0), alias = words.value(1);
    if (verb == QLatin1String("close") && alias == QLatin1String("all")) {
        // The alias devices are destroyed first; CloseAll then closes those the program made
        // elsewhere, which go on existing.
        Aliases().clear();
        MciDevice::CloseAll();
        return 0;
    }
    // Handled before the alias lookup, because the second word of "open" names an element and not
    // an alias.
    if (verb == QLatin1String("open"))
        return OpenAlias(words, command);
    // The alias is checked before the verb, so an unknown verb on an unknown alias reports the
    // device as invalid.
    auto it = Aliases().find(alias);
    if (it == Aliases().end())
        return MciDevice::mciErrInvalidDevice;
    if (verb == QLatin1String("close"))
        return CloseAlias(alias);
    return DeviceCommand(*it->second, verb, words, command, ret);
}

}  // namespace platform
