#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "support/app_test.h"

class Form1;

// One word unit of a made-up sentence: its caption and its width in twips. Widths are fixed, so
// the layout decisions do not depend on the fonts installed.
struct Unit
{
    QString caption;
    double width;
};

struct MadeSentence
{
    std::vector<Unit> units;
    QString chinese = QStringLiteral("中文");
    QString tail;                   // record fields after the Chinese one, e.g. "0#1#note#"
};

// The text views on a lesson built straight into the loader's controls: one label per unit and
// a closing label per sentence, one control set per sentence, as the loader leaves them.
class TextViewTest : public AppTest
{
public:
    void SetUp() override;
    Form1& w();

    // Builds the lesson; the full-text view is width + 300 wide, so the wrap margin is width - 300.
    void MakeLesson(const std::vector<MadeSentence>& sentences, double width = 10300);
    static MadeSentence Words(const QStringList& captions, double each = 600);
    static QString Record(const MadeSentence& s);
    // The label index of unit u (1-based) of sentence s (1-based).
    int LabelOf(int s, int u) const;

    static constexpr double kLineHeight = 285;
    static constexpr double kW0 = 150;

private:
    std::vector<int> firstLabel_;
};
