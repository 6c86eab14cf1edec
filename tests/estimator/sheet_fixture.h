// The estimator's sheets in real windows for tests: a frame, a document window that passes the
// sheets' notifications on as the estimator's does, the thirteen sheets, and an estimate built by
// hand.
#pragma once
#include <windows.h>

#include <string>

#include "estimator_fixture.h"
#include "spreadsheet/sheet.h"

struct EstimateGroup;
struct EstimateItem;

class EstimateSheetsTest : public EstimateTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A line in the first group with `code`, with its quantity, unit cost, plant type and
    // description.
    EstimateItem* AddLine(int16_t code, const char* text, float quantity, double unitCost, int32_t sortKey = 0);
    // Counts the rows and sets every sheet up, as the start-up does once the estimate is built.
    void SetUpSheets();
    // Makes a sheet the visible one, lays it out in the document window and fills it.
    void Show(HWND sheet);

    Sheet* SheetAt(HWND window);
    std::string Text(HWND sheet, int column, int row);
    // The number of a cell; NaN when it holds none.
    double Number(HWND sheet, int column, int row);
    COLORREF Background(HWND sheet, int column, int row);

    HWND frame_ = nullptr;
    HWND document_ = nullptr;
};
