// The controls of the quick-start welcome and introduction templates, shared by the resource
// script and the code.
#pragma once

#define IDC_WELCOME_CLOSE 2
#define IDC_WELCOME_SHOW_ON_STARTUP 20
#define IDC_WELCOME_INTRO_TITLE 30
#define IDC_WELCOME_TRAINING_TITLE 31
#define IDC_WELCOME_INTRO_LINK 32
#define IDC_WELCOME_TRAINING_LINK 33
#define IDC_WELCOME_SAMPLES_TITLE 34
#define IDC_WELCOME_SAMPLES_LINK 35
#define IDC_INTRO_WEB_PANE 100
