#pragma once

#include <QString>

#include "platform/control_array.h"
#include "platform/text_controls.h"
#include "platform/tool_window.h"
#include "platform/tree_view.h"
#include "platform/windowless.h"

class Form1;

// The grammar reference "语法教程": the fixed tree of chapters and topics on the left, the article
// of the clicked node on the right. The main window's GraLesson remembers the last node clicked,
// and the next load opens its article again.
class Form5 : public platform::ToolWindow
{
public:
    static constexpr int kTitle = 111;      // Label1 the window's title
    static constexpr int kTreePanel = 0;    // ModeShape the frame around the tree
    static constexpr int kArticlePanel = 1; // ModeShape the frame around the article

    Form5();

    void Form_Load() override;
    void TreeView1_NodeClick(platform::Node& node);

    // The name a node's article and GraLesson go by: the text after the first "\" of its full
    // path, or the whole path when it holds none.
    static QString TopicName(const platform::Node& node);
    // The article file of a topic name; empty when the name is no title of the tree.
    static QString ArticlePath(const QString& topic);

    platform::ControlArray<platform::Label> Label1{"Form5.Label1"};
    platform::ControlArray<platform::Shape> ModeShape{"Form5.ModeShape"};
    platform::TreeView TreeView1;
    platform::RichTextBox RichTextBox1;

private:
    void DesignPanels();
    void BuildTree();
    void OpenRememberedTopic();
    void ShowArticle(const QString& path);
    Form1& w();
};
