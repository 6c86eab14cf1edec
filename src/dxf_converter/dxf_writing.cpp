// The file is written as group code and value lines. From R14 on every table entry, entity and
// object carries a handle and its owner's, subclass markers name its parts, and the model space
// is a block record of its own; R12 has none of that and no light polylines or hatches.
#include "dxf_converter/dxf_writing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "dxf_converter/aci_colours.h"
#include "dxf_converter/line_types.h"

namespace dxf_converter {

namespace {

constexpr double kHundredthMmPerPoint = 2540.0 / 72.0;
// The weights group 370 accepts, in hundredths of a millimetre. LineWeight picks from this list,
// so a value added here goes into the file as it stands.
constexpr int kLineWeights[] = {0, 5, 9, 13, 15, 18, 20, 25, 30, 35, 40, 50, 53, 60, 70, 80, 90, 100, 106, 120, 140,
                                158, 200, 211};

// The unit the scale stands for (twice the inches of one drawing unit), as the header's unit code,
// and whether it is metric; 0 (unitless) for a scale of none of them.
struct UnitOfScale {
    double scale;
    int code;
    bool metric;
};
// A metre is 39.37 inches, so its scale is 78.74; a foot is 12 inches, so its scale is 24. The
// codes are those of $INSUNITS.
constexpr UnitOfScale kUnits[] = {{2.0, 1, false},    {24.0, 2, false},  {72.0, 10, false},
                                  {0.7874, 5, true}, {7.874, 14, true}, {78.74, 6, true}};

// Builds the whole file in out_ in one forward pass, for one drawing. Handles come from the
// running counter next_, and what later sections refer to is kept in members: the extents go to
// the header and the viewport, and the block record handles to the blocks and entities. An
// instance serves for one Write, since neither out_ nor next_ is reset.
class Writer {
public:
    Writer(DxfVersion version, double scale) : version_(version), scale_(scale) {
        for (const UnitOfScale& unit : kUnits) {
            // The match allows a thousandth of the unit's own scale, so a rounded factor such as
            // 0.7874 for 2 / 2.54 is still recognised. With no match the unit code stays 0 and the
            // drawing counts as not metric.
            if (std::fabs(scale - unit.scale) < 1e-3 * unit.scale) {
                unitCode_ = unit.code;
                metric_ = unit.metric;
            }
        }
        // Drawing units in one inch: a scale of 2 gives 1, and 0.7874 (centimetres) gives about
        // 2.54. It sizes the limits and the line type patterns.
        unitsPerInch_ = 2.0 / scale;
    }

    // The order of the steps matters: Extents fills what Header and Tables write, and Tables sets
    // the block record handles that Blocks and every entity name as their owner.
    std::string Write(const std::vector<ExchangeEntity>& entities) {
        // Handles are given out as the file is written; the header's seed is patched in last.
        Extents(entities);
        Header();
        if (Modern()) {
            Section("CLASSES");
            EndSection();
        }
        Tables();
        Blocks();
        Section("ENTITIES");
        for (const ExchangeEntity& e : entities) {
            Entity(e);
        }
        EndSection();
        if (Modern()) {
            Objects();
        }
        Pair(0, "EOF");
        // Read only after Objects has taken its handles, so the seed is higher than every handle
        // in the file.
        const std::string seed = Hex(next_);
        // The header comes before any entity text, so from R14 on the first match is the mark that
        // Header wrote.
        const size_t at = out_.find(kSeedMark);
        if (at != std::string::npos) {
            out_.replace(at, std::string(kSeedMark).size(), seed);
        }
        return out_;
    }

private:
    // Stands in the header until the last handle is known. The final seed may have another length,
    // which does no harm as the file is plain lines without offsets.
    static constexpr const char* kSeedMark = "@SEED@";

    bool Modern() const {
        return version_ != DxfVersion::R12;
    }
    // The comparison relies on the enumerators of DxfVersion standing in order of release. It also
    // decides whether $INSUNITS is written.
    bool HasLineWeights() const {
        return version_ >= DxfVersion::R2000;
    }

    // ---- Lines of the file ----

    void Pair(int code, const std::string& value) {
        char head[16];
        std::snprintf(head, sizeof head, "%3d\r\n", code);
        out_ += head;
        out_ += value;
        out_ += "\r\n";
    }
    void Int(int code, long value) {
        Pair(code, std::to_string(value));
    }
    void Real(int code, double value) {
        // "%.10g" in the C locale the program runs in: a point, never a comma.
        char text[40];
        std::snprintf(text, sizeof text, "%.10g", value);
        std::string s = text;
        // A whole number gets a decimal part, so 5 becomes 5.0, while 0.5 and 1e+15 already show
        // that they are real and stay as they are.
        if (s.find_first_of(".e") == std::string::npos) {
            s += ".0";
        }
        Pair(code, s);
    }
    // The y and z values of a point use the x code plus 10 and plus 20, so code 11 writes 11, 21
    // and 31. The drawing is flat, so z is 0.
    void XYZ(int code, double x, double y) {
        Real(code, x);
        Real(code + 10, y);
        Real(code + 20, 0.0);
    }
    static std::string Hex(unsigned value) {
        char text[16];
        std::snprintf(text, sizeof text, "%X", value);
        return text;
    }
    // Takes the next handle even for R12, where the number is used up but not written. Callers
    // keep the result to name this item as an owner.
    unsigned Handle(int code = 5) {
        const unsigned h = next_++;
        if (Modern()) {
            Pair(code, Hex(h));
        }
        return h;
    }
    void Owner(unsigned owner) {
        if (Modern()) {
            Pair(330, Hex(owner));
        }
    }
    void Marker(const char* name) {
        if (Modern() && name) {
            Pair(100, name);
        }
    }
    void Section(const char* name) {
        Pair(0, "SECTION");
        Pair(2, name);
    }
    void EndSection() {
        Pair(0, "ENDSEC");
    }

    // Turns plan units back into drawing units, the reverse of the factor the reader applies. It
    // serves x, y and text heights alike; the angles of an arc must not pass through it.
    double X(float value) const {
        return value / scale_;
    }

    // ---- Header ----

    void Extents(const std::vector<ExchangeEntity>& entities) {
        bool any = false;
        for (const ExchangeEntity& e : entities) {
            // The third point of an arc holds angles and not a position, so it would stretch the
            // extents if it were counted.
            const size_t count = e.code == kArcEntity ? std::min<size_t>(e.points.size(), 2) : e.points.size();
            for (size_t i = 0; i < count; ++i) {
                const double x = X(e.points[i].x), y = X(e.points[i].y);
                // The first point sets both corners, otherwise the initial 0,0 would always lie
                // within the extents. With no points at all they stay at zero.
                if (!any) {
                    min_[0] = max_[0] = x, min_[1] = max_[1] = y, any = true;
                }
                min_[0] = std::min(min_[0], x), min_[1] = std::min(min_[1], y);
                max_[0] = std::max(max_[0], x), max_[1] = std::max(max_[1], y);
            }
        }
    }

    void Variable(const char* name) {
        Pair(9, name);
    }

    void Header() {
        Section("HEADER");
        Variable("$ACADVER");
        Pair(1, VersionName(version_));
        if (Modern()) {
            Variable("$ACADMAINTVER");
            Int(70, 0);
        }
        Variable("$DWGCODEPAGE");
        Pair(3, "ANSI_1252");
        Variable("$INSBASE");
        XYZ(10, 0, 0);
        Variable("$EXTMIN");
        XYZ(10, min_[0], min_[1]);
        Variable("$EXTMAX");
        XYZ(10, max_[0], max_[1]);
        Variable("$LIMMIN");
        Real(10, 0);
        Real(20, 0);
        Variable("$LIMMAX");
        Real(10, 12.0 * unitsPerInch_);
        Real(20, 9.0 * unitsPerInch_);
        Variable("$LTSCALE");
        Real(40, 1.0);
        if (HasLineWeights()) {
            Variable("$INSUNITS");
            Int(70, unitCode_);
        }
        if (Modern()) {
            Variable("$MEASUREMENT");
            Int(70, metric_ ? 1 : 0);
            Variable("$HANDSEED");
            // Only a mark for now: the tables, blocks, entities and objects still have handles to
            // take.
            Pair(5, kSeedMark);
        }
        EndSection();
    }

    // ---- Tables ----

    unsigned Table(const char* name, int count) {
        Pair(0, "TABLE");
        Pair(2, name);
        const unsigned h = Handle();
        Owner(0);
        Marker("AcDbSymbolTable");
        Int(70, count);
        return h;
    }
    void EndTable() {
        Pair(0, "ENDTAB");
    }
    // The handle is written under handleCode because a DIMSTYLE entry carries its handle in group
    // 105 instead of 5.
    unsigned Entry(const char* type, unsigned table, const char* marker, int handleCode = 5) {
        Pair(0, type);
        const unsigned h = Handle(handleCode);
        Owner(table);
        Marker("AcDbSymbolTableRecord");
        Marker(marker);
        return h;
    }

    void LineTypeEntry(unsigned table, const char* name, const char* description, int count, const double* elements) {
        Entry("LTYPE", table, "AcDbLinetypeTableRecord");
        Pair(2, name);
        Int(70, 0);
        Pair(3, description);
        Int(72, 65);
        Int(73, count);
        // Group 40 is the length of the whole pattern. Gaps are negative elements, so absolute
        // values are summed: a dash of 0.5 and a gap of -0.25 make 0.75.
        double total = 0;
        for (int i = 0; i < count; ++i) {
            total += std::fabs(elements[i]);
        }
        // The elements are scaled by the drawing units in an inch, so a 0.5 dash is written as
        // 1.27 in a centimetre drawing.
        const double unit = unitsPerInch_;
        Real(40, total * unit);
        for (int i = 0; i < count; ++i) {
            Real(49, elements[i] * unit);
            if (Modern()) {
                Int(74, 0);
            }
        }
    }

    void Tables() {
        Section("TABLES");
        unsigned t = Table("VPORT", 1);
        Entry("VPORT", t, "AcDbViewportTableRecord");
        Pair(2, Modern() ? "*Active" : "*ACTIVE");
        Int(70, 0);
        Real(10, 0), Real(20, 0), Real(11, 1), Real(21, 1);
        // The view is centred on the extents and a tenth taller than they are. The minimum height
        // of 1 keeps an empty or flat drawing from getting a view of no height.
        Real(12, (min_[0] + max_[0]) / 2), Real(22, (min_[1] + max_[1]) / 2);
        Real(40, std::max(1.0, (max_[1] - min_[1]) * 1.1));
        Real(41, 1.5);
        EndTable();

        int count = 0;
        const LineType* types = WrittenLineTypes(&count);
        // The count must agree with the entries that follow, hence 2 more for ByBlock and ByLayer
        // from R14 on.
        t = Table("LTYPE", count + (Modern() ? 2 : 0));
        if (Modern()) {
            LineTypeEntry(t, "ByBlock", "", 0, nullptr);
            LineTypeEntry(t, "ByLayer", "", 0, nullptr);
        }
        for (int i = 0; i < count; ++i) {
            LineTypeEntry(t, LineTypeName(types[i]).c_str(), types[i].description, types[i].elementCount,
                          types[i].elements);
        }
        EndTable();

        t = Table("LAYER", 1);
        Entry("LAYER", t, "AcDbLayerTableRecord");
        Pair(2, "0");
        Int(70, 0);
        Int(62, kForegroundIndex);
        // Layer and entities get their line type names through the same function as the LTYPE
        // table, so each name is spelled as its definition is.
        Pair(6, LineTypeName(LineTypeOfCode(0)));
        if (HasLineWeights()) {
            // In group 370, -3 stands for the default weight.
            Int(370, -3);
        }
        EndTable();

        t = Table("STYLE", 1);
        Entry("STYLE", t, "AcDbTextStyleTableRecord");
        Pair(2, Modern() ? "Standard" : "STANDARD");
        Int(70, 0);
        Real(40, 0), Real(41, 1), Real(50, 0);
        Int(71, 0);
        Real(42, 0.2);
        Pair(3, "txt");
        Pair(4, "");
        EndTable();

        Table("VIEW", 0);
        EndTable();
        Table("UCS", 0);
        EndTable();

        t = Table("APPID", 1);
        Entry("APPID", t, "AcDbRegAppTableRecord");
        Pair(2, "ACAD");
        Int(70, 0);
        EndTable();

        t = Table("DIMSTYLE", 1);
        if (Modern()) {
            Marker("AcDbDimStyleTable");
            Int(71, 0);
        }
        Entry("DIMSTYLE", t, "AcDbDimStyleTableRecord", 105);
        Pair(2, Modern() ? "Standard" : "STANDARD");
        Int(70, 0);
        EndTable();

        if (Modern()) {
            t = Table("BLOCK_RECORD", 2);
            // Both handles are kept because Blocks and Common name them as owners, so this table
            // has to be written before either runs.
            modelRecord_ = Entry("BLOCK_RECORD", t, "AcDbBlockTableRecord");
            Pair(2, "*Model_Space");
            paperRecord_ = Entry("BLOCK_RECORD", t, "AcDbBlockTableRecord");
            Pair(2, "*Paper_Space");
            EndTable();
        }
        EndSection();
    }

    std::string LineTypeName(const LineType& type) const {
        // The solid type has this spelling from R14 on.
        return Modern() && type.code == 0 ? std::string("Continuous") : std::string(type.name);
    }

    // ---- Blocks ----

    void Block(const char* name, unsigned record, bool paper) {
        Pair(0, "BLOCK");
        Handle();
        Owner(record);
        Marker("AcDbEntity");
        if (paper && Modern()) {
            Int(67, 1);
        }
        Pair(8, "0");
        Marker("AcDbBlockBegin");
        Pair(2, name);
        Int(70, 0);
        XYZ(10, 0, 0);
        Pair(3, name);
        Pair(1, "");
        Pair(0, "ENDBLK");
        Handle();
        Owner(record);
        Marker("AcDbEntity");
        if (paper && Modern()) {
            Int(67, 1);
        }
        Pair(8, "0");
        Marker("AcDbBlockEnd");
    }

    void Blocks() {
        Section("BLOCKS");
        if (Modern()) {
            Block("*Model_Space", modelRecord_, false);
            Block("*Paper_Space", paperRecord_, true);
        }
        EndSection();
    }

    // ---- Entities ----

    void Common(const char* type, const ExchangeEntity& e, const char* marker) {
        Pair(0, type);
        Handle();
        Owner(modelRecord_);
        Marker("AcDbEntity");
        Pair(8, "0");
        // A filled area takes its fill colour even when Entity falls back to an outline for it, as
        // it does in R12 for more than four points.
        const uint32_t colour = e.code == kFilledAreaEntity && e.fillOption ? e.fillColour : e.lineColour;
        const int index = NearestColourIndex(colour);
        Int(62, index);
        // The exact colour is added only where the index misses it. Black is left to its index
        // alone.
        if (version_ >= DxfVersion::R2004 && (colour & 0xFFFFFF) != 0 && IndexedColour(index) != (colour & 0xFFFFFF)) {
            // The stored colour has red in the lowest byte, while group 420 wants red in the
            // highest, so the outer bytes change places: 0x0000FF is written as 0xFF0000, or
            // 16711680.
            Int(420, (long)((colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF)));
        }
        Pair(6, LineTypeName(LineTypeOfCode(e.styleCode)));
        if (HasLineWeights()) {
            Int(370, LineWeight(e.lineWidth));
        }
        Marker(marker);
    }

    // Finds the listed weight nearest to a width in points. Half a point is 17.64 hundredths of a
    // millimetre and gives 18; anything beyond the list gives 211. On a tie the lighter weight
    // stays, as only a strictly smaller distance replaces it.
    static int LineWeight(float points) {
        // Written as a negation so that a NaN width takes the default too, along with zero and
        // negative ones.
        if (!(points > 0.0f)) {
            return -3;  // the default weight
        }
        const double wanted = points * kHundredthMmPerPoint;
        int best = kLineWeights[0];
        for (int weight : kLineWeights) {
            if (std::fabs(weight - wanted) < std::fabs(best - wanted)) {
                best = weight;
            }
        }
        return best;
    }

    void Entity(const ExchangeEntity& e) {
        switch (e.code) {
        case kLineEntity:
            if (e.points.size() >= 2) {
                Common("LINE", e, "AcDbLine");
                XYZ(10, X(e.points[0].x), X(e.points[0].y));
                XYZ(11, X(e.points[1].x), X(e.points[1].y));
            }
            break;
        case kCircleEntity:
        case kArcEntity:
            CircleOrArc(e);
            break;
        case kTextEntity:
        case kParagraphTextEntity:
            Text(e);
            break;
        case kFilledAreaEntity:
            // Filled areas become a hatch from R14 on. R12 has only SOLID, which takes three or
            // four corners, so other fills there are drawn as closed outlines, as are areas
            // without a fill.
            if (e.fillOption && Modern() && e.points.size() >= 3) {
                SolidHatch(e);
            } else if (e.fillOption && !Modern() && (e.points.size() == 3 || e.points.size() == 4)) {
                Solid(e);
            } else {
                Polyline(e, true);
            }
            break;
        case kIgnoredEntity:
            break;
        default:
            // Any code without a case of its own is drawn as a line through its points.
            Polyline(e, e.closed != 0);
            break;
        }
    }

    void Polyline(const ExchangeEntity& e, bool closed) {
        std::vector<ExchangePoint> points = e.points;
        // A closed outline that repeats its first point ends one point earlier.
        if (closed && points.size() > 2 && points.front().x == points.back().x && points.front().y == points.back().y) {
            points.pop_back();
        }
        // Checked after the repeated point is dropped and before Common, so that no entity is
        // begun without at least two vertices.
        if (points.size() < 2) {
            return;
        }
        if (Modern()) {
            Common("LWPOLYLINE", e, "AcDbPolyline");
            Int(90, (long)points.size());
            Int(70, closed ? 1 : 0);
            Real(43, 0);
            for (const ExchangePoint& p : points) {
                Real(10, X(p.x));
                Real(20, X(p.y));
            }
            return;
        }
        // The R12 form: a header with group 66 announcing that vertices follow, one VERTEX entity
        // for each point, and SEQEND to end the run.
        Common("POLYLINE", e, nullptr);
        Int(66, 1);
        XYZ(10, 0, 0);
        Int(70, closed ? 1 : 0);
        for (const ExchangePoint& p : points) {
            Pair(0, "VERTEX");
            Pair(8, "0");
            XYZ(10, X(p.x), X(p.y));
        }
        Pair(0, "SEQEND");
        Pair(8, "0");
    }

    // The first two points are opposite corners of the box around the full circle: corners 0,0 and
    // 10,10 give centre 5,5 and radius 5. An arc adds a third point with its start angle in x and
    // its sweep in y. The radius comes from the width of the box alone.
    void CircleOrArc(const ExchangeEntity& e) {
        if (e.points.size() < 2 || (e.code == kArcEntity && e.points.size() < 3)) {
            return;
        }
        const double x0 = X(e.points[0].x), y0 = X(e.points[0].y), x1 = X(e.points[1].x), y1 = X(e.points[1].y);
        const double radius = std::fabs(x1 - x0) / 2;
        if (radius <= 0) {
            return;
        }
        const bool arc = e.code == kArcEntity;
        Common(arc ? "ARC" : "CIRCLE", e, "AcDbCircle");
        XYZ(10, (x0 + x1) / 2, (y0 + y1) / 2);
        Real(40, radius);
        if (arc) {
            // An ARC has two subclass parts: centre and radius belong to AcDbCircle, the angles to
            // AcDbArc.
            Marker("AcDbArc");
            Real(50, e.points[2].x);
            // The file wants an end angle and not a sweep, brought back below a full turn: start
            // 270 with sweep 180 makes 450 and is written as 90.
            Real(51, std::fmod(e.points[2].x + e.points[2].y, 360.0));
        }
    }

    // Replaces the Windows-1252 bytes for the degree, plus-minus and slashed O signs with the %%
    // codes of drawing text. A line feed becomes a space and a carriage return is dropped, so a CR
    // LF pair leaves one space and the value stays on one line.
    static std::string FileText(const std::string& text) {
        std::string out;
        for (char c : text) {
            switch (c) {
            case '\xB0': out += "%%d"; break;
            case '\xB1': out += "%%p"; break;
            case '\xD8': out += "%%c"; break;
            case '\r': break;
            case '\n': out += ' '; break;
            default: out += c; break;
            }
        }
        return out;
    }

    void Text(const ExchangeEntity& e) {
        if (e.points.empty() || e.text.empty()) {
            return;
        }
        Common("TEXT", e, "AcDbText");
        const double x = X(e.points[0].x), y = X(e.points[0].y);
        XYZ(10, x, y);
        // The height is made positive and kept above zero, so a text without a height is still
        // written with a valid one.
        Real(40, std::max(1e-6, std::fabs((double)X(e.textHeight))));
        Pair(1, FileText(e.text));
        if (e.textAngle != 0.0f) {
            Real(50, e.textAngle);
        }
        const int horizontal = e.justification == kJustifyRight ? 2 : e.justification == kJustifyCentre ? 1 : 0;
        // Once group 72 is not 0, the text is placed by the second point in group 11, so the
        // anchor is written there as well.
        if (horizontal) {
            Int(72, horizontal);
            XYZ(11, x, y);
        }
        // The format has this marker twice in a TEXT entity; the second opens the part for
        // vertical alignment, which is left at its default.
        Marker("AcDbText");
    }

    void Solid(const ExchangeEntity& e) {
        Common("SOLID", e, "AcDbTrace");
        const std::vector<ExchangePoint>& p = e.points;
        // SOLID takes its corners in zigzag order, so the last two of a four-sided outline change
        // places: 0, 1, 3, 2. In outline order it would fill a bow tie. A triangle repeats its
        // last corner: 0, 1, 2, 2.
        const size_t order[4] = {0, 1, p.size() == 4 ? 3u : 2u, 2};
        for (int i = 0; i < 4; ++i) {
            XYZ(10 + i, X(p[order[i]].x), X(p[order[i]].y));
        }
    }

    // Called only from R14 on and with at least three points. The boundary is flagged as closed,
    // so a repeated first point is dropped, but never from a triangle, which would leave only two.
    void SolidHatch(const ExchangeEntity& e) {
        std::vector<ExchangePoint> points = e.points;
        if (points.size() > 3 && points.front().x == points.back().x && points.front().y == points.back().y) {
            points.pop_back();
        }
        Common("HATCH", e, "AcDbHatch");
        // For a hatch this point gives only the elevation, so x and y are 0; the boundary follows
        // below.
        XYZ(10, 0, 0);
        Real(210, 0), Real(220, 0), Real(230, 1);
        Pair(2, "SOLID");
        Int(70, 1);
        Int(71, 0);
        Int(91, 1);
        Int(92, 2 | 1);  // a polyline path that is an outer boundary
        Int(72, 0);
        Int(73, 1);
        Int(93, (long)points.size());
        for (const ExchangePoint& p : points) {
            Real(10, X(p.x));
            Real(20, X(p.y));
        }
        Int(97, 0);
        Int(75, 1);
        Int(76, 1);
        Int(98, 0);
    }

    // ---- Objects ----

    void Dictionary(unsigned handle, unsigned owner, const std::vector<std::pair<const char*, unsigned>>& entries) {
        Pair(0, "DICTIONARY");
        Pair(5, Hex(handle));
        Pair(330, Hex(owner));
        Pair(100, "AcDbDictionary");
        Int(281, 1);
        for (const auto& entry : entries) {
            Pair(3, entry.first);
            Pair(350, Hex(entry.second));
        }
    }

    void Objects() {
        Section("OBJECTS");
        // Both handles are taken before anything is written, because the root lists the group
        // dictionary ahead of its own entry.
        const unsigned root = next_++, groups = next_++;
        Dictionary(root, 0, {{"ACAD_GROUP", groups}});
        Dictionary(groups, root, {});
        EndSection();
    }

    DxfVersion version_;
    double scale_;
    int unitCode_ = 0;
    bool metric_ = false;
    double unitsPerInch_ = 1.0;
    std::string out_;
    // The next free handle. It starts above 0, which Table and the root dictionary use to mean no
    // owner.
    unsigned next_ = 0x20;
    unsigned modelRecord_ = 0, paperRecord_ = 0;
    double min_[2] = {0, 0}, max_[2] = {0, 0};
};

} // namespace

const char* VersionName(DxfVersion version) {
    switch (version) {
    case DxfVersion::R12: return "AC1009";
    case DxfVersion::R14: return "AC1014";
    case DxfVersion::R2000: return "AC1015";
    default: return "AC1018";
    }
}

std::string WriteDxfText(const std::vector<ExchangeEntity>& entities, double scale, DxfVersion version) {
    // The negated test catches NaN as well as zero and negative scales, which would spoil every
    // division in X. The fallback of 1 matches no unit, so the file is marked unitless.
    if (!(scale > 0.0)) {
        scale = 1.0;
    }
    Writer writer(version, scale);
    return writer.Write(entities);
}

} // namespace dxf_converter
