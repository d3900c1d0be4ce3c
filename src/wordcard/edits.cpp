#include "wordcard/wordcard.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/strings.h"
#include "menus/menu_holder.h"
#include "menus/option_groups.h"
#include "platform/msgbox.h"
#include "platform/settings_store.h"
#include "platform/shell.h"
#include "platform/vb.h"
#include "wordcard/word_card.h"

namespace {
using Card = WordPictureForm;

// The first new-word list row whose label reads text; one past the last row when none does.
int ListRowShowing(platform::ControlArray<platform::Label>& column, int count, const QString& text)
{
    for (int i = 1; i < count; ++i)
        if (column(i).Caption() == text)
            return i;
    return count;
}

// A typed value that would break the library's form is refused: "$" ends an entry anywhere, "["
// and "]" end a phonetic early.
bool RefusedValue(const QString& text, bool phonetic)
{
    const bool bad = text.contains(u'$') || (phonetic && (text.contains(u'[') || text.contains(u']')));
    if (bad)
        platform::MsgBox(phonetic ? QStringLiteral("音标中不能含有“$”、“[”或“]”，修改没有保存。")
                                  : QStringLiteral("词义中不能含有“$”，修改没有保存。"),
                         platform::vbInformation, QStringLiteral("提示"));
    return bad;
}
// The site's address with the word as one more path segment: every character that could end the
// segment ("/", "?", "#", "%" and the like) is percent-encoded, so that a word holding them stays
// one word for the site. No address when the base is not a web site.
QUrl WordPathAddress(const QString& base, const QString& word)
{
    QUrl address = platform::WebAddress(base, QString());
    if (!address.isValid())
        return address;
    QString path = address.path(QUrl::FullyEncoded);
    if (!path.endsWith(u'/'))
        path += u'/';
    address.setPath(path + QString::fromLatin1(QUrl::toPercentEncoding(word)), QUrl::StrictMode);
    return address;
}
}  // namespace

void WordCard::EditWordPron()
{
    WordPictureForm& card = Card();
    platform::TextBox& box = card.Text1(Card::kPhoneticBox);
    box.SetVisible(true);
    box.SetText(card.WordPronTextLabel.Caption());
    box.SetFocus();
    box.SetSelStart(0);
    box.SetSelLength(int(box.Text().size()));
    card.Picture7(Card::kKeyPad).SetVisible(true);
    card.Picture7(Card::kKeyPad).ZOrder();
    w.EditPronRow = ListRowShowing(w.WordPronLabel, w.WordListCount + 1, u'[' + box.Text() + u']');
}

void WordCard::EditWordChinese()
{
    WordPictureForm& card = Card();
    const double r = w.DpiRatio;
    platform::TextBox& box = card.Text1(Card::kMeaningBox);
    // The box takes the meaning as it opens: a look-up fills only the card's lines, since a hidden
    // multi-line box costs more to fill than the whole look-up.
    box.SetText(card.WordChineseTextLabel.Caption());
    const int n = int(card.WordChineseTextLabel.Caption().size());
    box.SetWidth(card.Width() - box.Left() - 45 * r);
    if (card.Label5.Exists(1))
        box.SetHeight(card.Label5(n).Top() + card.Label5(n).Height() - card.Label5(1).Top());
    box.SetVisible(true);
    box.SetFocus();
    box.SetSelStart(0);
    box.SetSelLength(int(box.Text().size()));
    w.EditChineseRow = ListRowShowing(w.WordChineseLabel, w.WordListCount + 1, box.Text());
}

void WordCard::EditWordEnglish()
{
    WordPictureForm& card = Card();
    platform::TextBox& box = card.Text1(Card::kHeadwordBox);
    box.SetText(card.WordEnglishTextLabel.Caption());
    box.SetVisible(true);
    box.SetFocus();
    box.SetSelStart(0);
    box.SetSelLength(int(box.Text().size()));
    w.EditEnglishRow = ListRowShowing(w.WordEnglishLabel, w.WordListCount + 1, box.Text());
}

// Replaces every entry that reads exactly as the card shows the word by the same entry with the
// new phonetic or meaning, and saves the library; nothing found is told, and the card still shows
// what was typed.
bool WordCard::CommitEntry(const QString& pron, const QString& meaning)
{
    WordPictureForm& card = Card();
    const QString head = card.WordEnglishTextLabel.Caption();
    const QString old = u'$' + head + u'[' + card.WordPronTextLabel.Caption() + u']' +
                        card.WordChineseTextLabel.Caption() + u'$';
    const QString now = u'$' + head + u'[' + pron + u']' + meaning + u'$';
    const bool found = w.WordData.contains(old);
    if (found) {
        w.WordData.replace(old, now);
        SaveWordData();
    } else {
        platform::MsgBox(QStringLiteral("词库中没有找到该单词的词条，修改没有保存到词库。"), platform::vbInformation,
                         QStringLiteral("提示"));
    }
    return found;
}

void WordCard::LostFocus4()
{
    WordPictureForm& card = Card();
    platform::TextBox& box = card.Text1(Card::kPhoneticBox);
    const QString typed = box.Text();
    if (!RefusedValue(typed, true))
        CommitEntry(typed, card.WordChineseTextLabel.Caption());
    box.SetVisible(false);
    card.Picture7(Card::kKeyPad).SetVisible(false);
    if (typed.contains(u'$') || typed.contains(u'[') || typed.contains(u']'))
        return;
    card.WordPronTextLabel.SetCaption(typed);
    platform::Label& close = card.Label1(Card::kCloseBracket);
    close.SetLeft(card.WordPronTextLabel.Left() + card.WordPronTextLabel.Width() + 30 * w.DpiRatio);
    if (!w.bmf.isEmpty() && w.EditPronRow >= 1 && w.EditPronRow <= w.WordListCount)
        w.WordPronLabel(w.EditPronRow).SetCaption(u'[' + typed + u']');
}

// The typed meaning loses the blank after each full-width semicolon and turns each line break into
// a blank before it is stored.
void WordCard::LostFocus6()
{
    WordPictureForm& card = Card();
    platform::TextBox& box = card.Text1(Card::kMeaningBox);
    QString typed = Replace(box.Text(), QStringLiteral("； "), QStringLiteral("；"));
    typed = Replace(typed, QStringLiteral("\r\n"), QStringLiteral(" "));
    if (RefusedValue(typed, false)) {
        box.SetText(card.WordChineseTextLabel.Caption());
        box.SetVisible(false);
        return;
    }
    box.SetText(typed);
    CommitEntry(card.WordPronTextLabel.Caption(), typed);
    box.SetVisible(false);
    card.WordChineseTextLabel.SetCaption(typed);
    w.MeaningRightLimit = 24 * card.Label5(0).Width() * w.DpiRatio;
    bmr();
    if (!w.bmf.isEmpty() && w.EditChineseRow >= 1 && w.EditChineseRow <= w.WordListCount)
        w.WordChineseLabel(w.EditChineseRow).SetCaption(typed);
}

namespace {
// The four dictionaries "词霸", "有道", "海词" and "必应", each at its own site; a per-user setting
// ("Yarvenly", "Dictionary", "Site0" to "Site3", an http or https address) puts another in its place.
constexpr const char16_t* kDictionarySites[] = {u"https://www.iciba.com", u"https://dict.youdao.com",
                                                u"https://dict.cn", u"https://cn.bing.com"};

QString DictionarySite(int k)
{
    const QString own = platform::GetSetting(QStringLiteral("Yarvenly"), QStringLiteral("Dictionary"),
                                             QStringLiteral("Site%1").arg(k));
    return own.isEmpty() ? QString::fromUtf16(kDictionarySites[k]) : own;
}
}  // namespace

// The dictionary DicIndex takes the word in its own address form, the word one path segment or
// one query value whatever characters it holds.
void WordCard::OpenOnlineDictionary(const QString& word)
{
    double index = -1;
    if (!CDbl(w.DicIndex, index) || index < 0 || index > 3 || index != int(index))
        return;
    const int k = int(index);
    const QString base = DictionarySite(k);
    QUrl address;
    switch (k) {
    case 0:
    case 2:
        address = WordPathAddress(base, word);
        break;
    case 1: address = platform::WebAddress(base, QStringLiteral("/search"), {{QStringLiteral("q"), word},
                                                                             {QStringLiteral("keyfrom"), QStringLiteral("dict.index")}}); break;
    default:
        address = platform::WebAddress(base, QStringLiteral("/dict/search"),
                                       {{QStringLiteral("q"), word}, {QStringLiteral("go"), QString()},
                                        {QStringLiteral("qs"), QStringLiteral("bs")}, {QStringLiteral("form"), QStringLiteral("CM")}});
    }
    platform::ShellOpenWebPage(address);
}

// The dictionary group keeps one tick; the choice is stored with the settings at exit.
void WordCard::WordDic_Click(int Index)
{
    Form2& menus = app().Form2();
    if (Index < 0 || Index > 3)
        return;
    for (int k = 0; k <= 3; ++k)
        menus.WordDic(k).Checked = k == Index;
    w.DicIndex = QString::number(Index);
    menus.RememberOption(menus.WordDic, choice::WordDic, Index);
}
