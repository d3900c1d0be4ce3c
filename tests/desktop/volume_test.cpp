#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "desktop_session.h"
#include "main_window_places.h"

using desktop::Desktop;
using desktop::Heard;

// 句子音量 set by hand to 25 in 音量调节 holds for the sentences read after it, on PulseAudio and on
// PipeWire side by side: each sentence plays on a sound-server stream of its own, which started
// at full volume where the learner's was not given to it again.
TEST(Volume, TheSentenceVolumeSetByHandHoldsForTheNextSentences)
{
    struct Run
    {
        std::unique_ptr<Desktop> d;
        desktop::WindowInfo main;
        float fullVolume = 0;
    };
    std::vector<Run> runs(2);
    for (size_t i = 0; i < runs.size(); ++i) {
        Desktop::Options options;
        if (i == 1)
            options.server = Desktop::Options::Server::PipeWire;
        runs[i].d = std::make_unique<Desktop>(options);
        if (!runs[i].d->Ready())
            GTEST_SKIP() << runs[i].d->Error().toStdString();
    }
    // A first start reads the first lesson on and on; with its Chinese lines switched off only
    // the sentences' recording is heard.
    for (Run& r : runs) {
        ASSERT_TRUE(r.d->StartListening() && r.d->StartProgram());
        ASSERT_TRUE((r.main = r.d->WaitForMainWindow()).Valid());
        ASSERT_TRUE(r.d->WalkMenu(r.main, places::kMenuButton, {places::kVoiceOptionsItem, places::kChineseReadingItem}));
        r.d->StopListening();
        ASSERT_TRUE(r.d->StartListening());
    }
    desktop::Wait(7000);
    for (Run& r : runs) {
        const Heard heard = r.d->StopListening();
        r.fullVolume = heard.LoudestLevel(0, heard.LengthMs());
        ASSERT_GT(r.fullVolume, 400) << "the lesson reads at full volume: " << heard.Outline().toStdString();
        ASSERT_TRUE(r.d->WalkMenu(r.main, places::kMenuButton, {places::kVoiceOptionsItem, places::kVolumeItem}));
    }
    for (Run& r : runs) {
        const desktop::WindowInfo volume = r.d->WaitForWindow(QStringLiteral("音量调节"));
        ASSERT_TRUE(volume.Valid()) << "音量调节 did not open";
        r.d->Settle();
        r.d->Click(volume, places::kSentenceVolumeSlider);
        r.d->Key(QStringLiteral("Home"));
        for (int i = 0; i < 5; ++i)
            r.d->Key(QStringLiteral("Prior"));     // a large step of 5 each
        ASSERT_TRUE(r.d->StartListening());
    }
    desktop::Wait(12000);
    for (size_t i = 0; i < runs.size(); ++i) {
        Run& r = runs[i];
        const Heard heard = r.d->StopListening();
        SCOPED_TRACE(QStringLiteral("%1, heard: %2")
                         .arg(i == 1 ? QStringLiteral("PipeWire") : QStringLiteral("PulseAudio"), heard.Outline())
                         .toStdString());
        EXPECT_GE(heard.Bursts(0, heard.LengthMs(), 600), 2) << "more than one sentence is read";
        EXPECT_LT(heard.LoudestLevel(0, heard.LengthMs()), r.fullVolume / 4)
            << "a sentence plays at full volume (" << r.fullVolume << ")";
        EXPECT_EQ(r.d->CloseProgram(), 0) << r.d->ProgramLog().toStdString();
    }
}
