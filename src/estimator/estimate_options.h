// The options of the estimator's Setup Options dialog that the estimate reads: purchase lengths of
// framing boards, roofing squares, and what the area estimates leave out. They are kept while the
// program runs and stored with the estimator's data; every estimate run reads them as they stand.
#pragma once
#include <cstdint>

// The purchase length boards are counted in when the user has given none.
constexpr float kDefaultBoardLength = 96.0f;

struct EstimateOptions {
    // Board purchase lengths, inches ("Joists:", "Deck Flooring:", "Roof Rafters:", "Studs On
    // Gable Wall Top:", "Scrap:").
    float JoistBoardLength;
    float DeckFlooringBoardLength;
    float RafterBoardLength;
    float GableStudBoardLength;
    float ScrapLength;
    // Roofing counted in squares, and the area of one square times 12 (imperial designs) or times
    // 39.37 (metric designs): 1200 is 100 square feet.
    bool CalculateRoofingSquares;
    float RoofingSquareSize;
    bool ExcludeFloorCutoutArea;
    bool ExcludeDeckCutoutArea;
    // 0 includes, 1 excludes the area of windows and doors, or of the strip behind base trim.
    uint8_t DrywallExcludeOpenings;
    uint8_t WallMaterialExcludeOpenings;
    uint8_t WallMaterialExcludeBaseTrim;
    int32_t InsulationExcludeOpenings;   // only the low byte counts
};

extern EstimateOptions g_EstimateOptions;

// The options of a first start: 96-inch boards, roofing in squares of 100 square feet, nothing
// excluded.
void ResetEstimateOptions(EstimateOptions* options);
