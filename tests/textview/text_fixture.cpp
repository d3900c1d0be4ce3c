#include "text_fixture.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/strings.h"
#include "menus/menu_holder.h"

void TextViewTest::SetUp()
{
    AppTest::SetUp();
    UseProgramFolder(QStringLiteral("textview"));
    Form2& menus = a().Form2();
    menus.ShowIndex.Caption = QStringLiteral("显示句子序号");
    menus.ShowKeySen.Checked = false;
    w().SenIndexCheck = 0;
    w().AllChineseCheck = 1;
    w().ShowLessonMode = 0;
    w().CurrentBook = QStringLiteral("英语900句");
}

Form1& TextViewTest::w()
{
    return a().Form1();
}

MadeSentence TextViewTest::Words(const QStringList& captions, double each)
{
    MadeSentence s;
    for (const QString& c : captions)
        s.units.push_back({c, c == QStringLiteral(" ") ? 60 : each});
    return s;
}

QString TextViewTest::Record(const MadeSentence& s)
{
    QString english = QStringLiteral("^");
    for (const Unit& u : s.units)
        english += u.caption + u'^';
    return english + u'#' + s.chinese + u'#' + (s.tail.isEmpty() ? QStringLiteral("0#1#") : s.tail);
}

int TextViewTest::LabelOf(int s, int u) const
{
    return firstLabel_[size_t(s - 1)] + u - 1;
}

void TextViewTest::MakeLesson(const std::vector<MadeSentence>& sentences, double width)
{
    Form1& f = w();
    f.AllWordTextPicture.SetWidth(width);
    f.MainPicture.SetWidth(width - 300);
    platform::Label& templ = f.AllWordTextLabel(0);
    templ.SetCaption(QStringLiteral("r"));
    templ.SetAutoSize(false);
    templ.Move(0, 0, kW0, kLineHeight);
    f.AllChineseLabel(0).SetHeight(255);
    f.ChineseTextLabel(0).Move(f.ChineseTextLabel(0).Left(), -135, 1000, 255);
    f.EnglishTextLabel(0).SetHeight(kLineHeight);
    firstLabel_.clear();
    int k = 0, n = 0;
    QString lesson = QStringLiteral("*");
    for (const MadeSentence& s : sentences) {
        ++n;
        for (auto* arr : {&f.BasicLabel, &f.EnglishTextLabel, &f.ChineseTextLabel, &f.ChinesePointLabel,
                          &f.SenNumLabel, &f.AllChineseLabel, &f.CharLabel})
            arr->Load(n);
        for (auto* arr : {&f.NoteImage, &f.KeyImage, &f.AllVoiceImage, &f.HornImage})
            arr->Load(n);
        f.Text2.Load(n);
        f.SenLine.Load(n);
        f.AllVoiceImage(n).Move(0, 0, 240, 240);
        f.KeyImage(n).Move(0, 0, 240, 240);
        f.HornImage(n).Move(f.HornImage(n).Left(), 0, 240, 240);
        const QString record = Record(s);
        lesson += record + u'*';
        f.BasicLabel(n).SetCaption(record);
        f.AllChineseLabel(n).SetCaption(s.chinese);
        f.ChineseTextLabel(n).SetCaption(s.chinese);
        QString shown;
        firstLabel_.push_back(k + 1);
        for (const Unit& u : s.units) {
            ++k;
            f.AllWordTextLabel.Load(k);
            f.AllWordLine.Load(k);
            platform::Label& label = f.AllWordTextLabel(k);
            label.SetAutoSize(false);
            label.SetCaption(u.caption);
            label.Move(0, 0, u.width, kLineHeight);
            shown += u.caption;
        }
        f.EnglishTextLabel(n).SetCaption(shown);
        f.Text2(n).SetText(shown);
        ++k;
        f.AllWordTextLabel.Load(k);
        f.AllWordLine.Load(k);
        platform::Label& closing = f.AllWordTextLabel(k);
        closing.SetAutoSize(false);
        closing.SetCaption(Mid(record, InStr(record, QStringLiteral("#"))));
        closing.Move(0, 0, 15, kLineHeight);
    }
    f.AllWordCount = k;
    f.AllSenCount = n;
    f.SenCountLabel.SetCaption(CStr(n));
    f.LessonData = lesson;
    f.LastData = lesson;
}
