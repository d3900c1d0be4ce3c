/*
 * Plays feedback sounds through QSoundEffect objects owned by the application object. The latest
 * is held in a QPointer, which turns null once the effect is deleted, so an ended sound leaves no
 * dangling pointer.
 */
#include "platform/sounds.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

#include "platform/form.h"
#include "platform/media_backend.h"

namespace platform {

namespace {
// One effect at a time: the new one replaces the old, which stops with it.
QPointer<QSoundEffect>& Current()
{
    static QPointer<QSoundEffect> e;
    return e;
}
}  // namespace

QStringList& FeedbackSoundLog()
{
    static QStringList log;
    return log;
}

void StopFeedbackSound()
{
    if (Current()) {
        Current()->stop();
        Current()->deleteLater();
    }
}

void ReleaseFeedbackSounds()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        qDeleteAll(app->findChildren<QSoundEffect*>(Qt::FindDirectChildrenOnly));
}

void sndPlaySound(const QString& path)
{
    // Comes before the file check, so a missing file still cuts the sound that is playing.
    StopFeedbackSound();
    if (!QFileInfo(path).isFile())
        return;
    if (TestMode() || UseFakeMedia() || !QCoreApplication::instance()) {
        FeedbackSoundLog() << path;
        return;
    }
    auto* effect = new QSoundEffect(QCoreApplication::instance());
    effect->setSource(QUrl::fromLocalFile(path));
    QObject::connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
        // Ready is asked for too, so a change reported before the file has loaded does not delete
        // the effect.
        if (!effect->isPlaying() && effect->status() == QSoundEffect::Ready)
            effect->deleteLater();
    });
    effect->play();
    Current() = effect;
}

}  // namespace platform
