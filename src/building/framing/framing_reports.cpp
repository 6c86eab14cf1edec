// The framing report sink and its running totals.
#include "building/framing/framing_reports.h"

float BoardRunLength = 0.0f;
float StudRunLength = 0.0f;

namespace {

const FramingReportSink* g_Sink = nullptr;

} // namespace

void SetFramingReportSink(const FramingReportSink* sink) {
    g_Sink = sink;
}

const FramingReportSink* CurrentFramingReportSink() {
    return g_Sink;
}
