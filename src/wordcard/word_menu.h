#pragma once

class Form1;

// The word card's menu: named for the current word and popped up at the pointer; its edit items,
// online look-ups and word actions.
class WordMenuActions
{
public:
    explicit WordMenuActions(Form1& w) : w(w) {}
    void connect();              // gives the items to the handlers below

    void WordMoreSet();
    void EditSet_Click(int Index);
    void WebFindWord_Click(int Index);
    void WordAction_Click(int Index);

private:
    void OpenWordScreenFor(int mode);
    Form1& w;
};
