// Answers the placement alerts of the plan tools while a test runs: a CBT hook on the test's
// thread notes each alert box's text and closes it with OK, first checking "Don't show this again"
// when g_dontShowAgain is set.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

extern std::vector<std::string> g_alerts;
extern bool g_dontShowAgain;

// The hook procedure to set with SetWindowsHookExA(WH_CBT, ...).
LRESULT CALLBACK AnswerAlert(int code, WPARAM wParam, LPARAM lParam);
