// Tips & Tricks: short tips about the current tool, one at a time, read from the tips file
// "<program folder>\QuarnTT.QTT". The file has a section per topic; the key <topic>Count holds the
// number of tips and <topic>1, <topic>2, ... the tips. A tool without tips shows the general topic
// "Gen" and the Select tool becomes current.
#pragma once
#include <cstdint>

// A tool's topic in the tips file and the dialog's caption for it.
struct TipTopic {
    int16_t toolId;
    const char* topic;
    const char* caption;
};

// The topic of a tool id; null for a tool that has no topic.
const TipTopic* FindTipTopic(int16_t toolId);
// Every tool's topic, in tool id order, ending with a row of tool id 0 (tools/make_tips.py reads
// the same table).
const TipTopic* TipTopics();

// The tips file's name in the program folder.
constexpr const char* kTipsFileName = "QuarnTT.QTT";
