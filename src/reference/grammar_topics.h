#pragma once

#include <span>

// One node of the grammar tree: a chapter (a top-level node) or a topic of the chapter above it.
struct GrammarNode
{
    bool chapter;
    const char* title;   // UTF-8
};

constexpr int kGrammarNodes = 219;

// The grammar reference's fixed tree, 21 chapters with their 198 topics, in the order the nodes
// are added; node i of the tree is element i - 1.
std::span<const GrammarNode> GrammarTopicTree();
