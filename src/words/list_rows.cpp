#include "words/words.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/strings.h"

// Makes the word of list row ListRowIndex current: the first sentence that carries it as a new
// word becomes the current sentence, paused, and its first label showing that token becomes the
// current word. A row whose word no sentence carries marked changes nothing.
void Words::WordInLesson()
{
    const QString word = w.WordEnglishLabel(w.ListRowIndex).Caption();
    const QString marked = u'$' + word + QStringLiteral("$◆");
    int sentence = 0;
    for (int i = 1; i <= w.AllSenCount && sentence == 0; ++i)
        if (w.BasicLabel(i).Caption().contains(marked))
            sentence = i;
    if (word.isEmpty() || sentence == 0)
        return;
    w.f = sentence;
    w.sentence.ShowCurrentSen();
    const QString& record = w.BasicLabel(w.f).Caption();
    const int p2 = InStr(record, marked);
    const int p1 = InStrRev(record, QStringLiteral("^"), p2);
    const QString shown = Mid(record, p1 + 1, p2 - p1 - 1);
    w.ChosenWordIndex = w.SenWordCount + 1;
    for (int j = 1; j <= w.SenWordCount; ++j) {
        if (w.SenWordLabel(j).Caption() == shown) {
            w.ChosenWordIndex = j;
            break;
        }
    }
    GetWord();
    w.playback.VoicePause();
    w.ReadTimer.SetEnabled(false);
    w.playback.CloseTimer();
    w.CurrentReadCount = -100;
}
