// A drawing file is pairs of lines, a group code and its value. The file is split into pairs once,
// the layer table and the blocks are kept by name, and every entity of the model space is turned
// into exchange records under the transform of the inserts that lead to it.
#include "dxf_converter/dxf_reading.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>

#include "dxf_converter/aci_colours.h"
#include "dxf_converter/curve_sampling.h"
#include "dxf_converter/line_types.h"

namespace dxf_converter {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180.0;
constexpr int kByBlock = 0;
constexpr int kByLayer = 256;
// A point is 1/72 inch and an inch is 2540 hundredths of a millimetre, so a line weight of 25
// (0.25 mm) becomes about 0.71 points.
constexpr double kPointsPerHundredthMm = 72.0 / 2540.0;

struct Pair {
    int code;
    std::string value;
};

struct RawEntity {
    std::string type;
    // In file order, and a code may occur many times; the order is what tells a polyline's or
    // hatch's repeated coordinates apart.
    std::vector<Pair> pairs;
    std::vector<RawEntity> children;  // a polyline's vertices, an insert's attributes
};

struct LayerStyle {
    // Red in the lowest byte, then green, then blue: the reverse of the file's true colour
    // numbers.
    uint32_t colour;
    int styleCode;
    float width;
};

struct Block {
    // The point of the block that lands on the insert's position.
    double baseX, baseY;
    std::vector<RawEntity> entities;
};

struct Drawing {
    // Both maps are keyed by the trimmed, upper-case name, so lookups must bring names into the
    // same form. A name defined twice keeps its last definition.
    std::map<std::string, LayerStyle> layers;
    std::map<std::string, Block> blocks;
    std::vector<RawEntity> entities;
};

// x' = a x + b y + e, y' = c x + d y + f.
struct Transform {
    double a, b, c, d, e, f;

    Point Apply(Point p) const {
        return {a * p.x + b * p.y + e, c * p.x + d * p.y + f};
    }
    // The order matters: Scaling(2, 2).Then(Translation(5, 0)) sends (1, 0) to (7, 0), while the
    // translation followed by the scaling sends it to (12, 0).
    Transform Then(const Transform& next) const {  // next after this
        return {next.a * a + next.b * c, next.a * b + next.b * d, next.c * a + next.d * c, next.c * b + next.d * d,
                next.a * e + next.b * f + next.e, next.c * e + next.d * f + next.f};
    }
    // Negative when the transform mirrors. For a transform that keeps circles, the square root of
    // its absolute value is the factor by which lengths grow.
    double Determinant() const {
        return a * d - b * c;
    }
    // Turns and scales alike in every direction, possibly mirrored: circles stay circles.
    bool KeepsCircles() const {
        // The matrix columns are the images of the two unit vectors. They must be equally long and
        // at right angles to each other; the tolerance grows with their size, so it works alike
        // for tiny and huge scales.
        const double scaleX = a * a + c * c, scaleY = b * b + d * d;
        return std::fabs(scaleX - scaleY) <= 1e-9 * (scaleX + scaleY) && std::fabs(a * b + c * d) <= 1e-9 * (scaleX + scaleY);
    }
};

const Transform kIdentity = {1, 0, 0, 1, 0, 0};

Transform Translation(double x, double y) {
    return {1, 0, 0, 1, x, y};
}

Transform Rotation(double degrees) {
    const double r = degrees * kDegree;
    return {std::cos(r), -std::sin(r), std::sin(r), std::cos(r), 0, 0};
}

Transform Scaling(double x, double y) {
    return {x, 0, 0, y, 0, 0};
}

// ---- Splitting the text into pairs ----

std::string Trimmed(const std::string& text) {
    size_t first = 0, last = text.size();
    while (first < last && (text[first] == ' ' || text[first] == '\t')) {
        ++first;
    }
    while (last > first && (text[last - 1] == ' ' || text[last - 1] == '\t' || text[last - 1] == '\r')) {
        --last;
    }
    return text.substr(first, last - first);
}

// Gives false for the binary form and when not a single pair could be read. A last code line
// without a value line is dropped.
bool SplitPairs(const std::string& text, std::vector<Pair>* pairs) {
    if (text.compare(0, 18, "AutoCAD Binary DXF") == 0) {
        return false;
    }
    size_t at = 0;
    auto nextLine = [&](std::string* line) {
        if (at >= text.size()) {
            return false;
        }
        size_t end = text.find('\n', at);
        if (end == std::string::npos) {
            end = text.size();
        }
        *line = text.substr(at, end - at);
        if (!line->empty() && line->back() == '\r') {
            line->pop_back();
        }
        // Past the final line this lies beyond the text's end, which the check at the top takes as
        // the end of input.
        at = end + 1;
        return true;
    };
    std::string codeLine, value;
    while (nextLine(&codeLine) && nextLine(&value)) {
        const std::string code = Trimmed(codeLine);
        char* end = nullptr;
        const long number = std::strtol(code.c_str(), &end, 10);
        // A code line that is blank or not a whole number ends the reading, but the pairs before
        // it still count, so a file with a damaged tail is converted up to that point.
        if (code.empty() || *end) {
            return !pairs->empty();
        }
        // Strings keep their leading blanks (a text may start with one); names and numbers are
        // trimmed where they are read.
        if (!value.empty() && value.back() == ' ' && number != 1) {
            value = Trimmed(value);
        }
        pairs->push_back({(int)number, value});
    }
    return !pairs->empty();
}

// Reads sign, digits, fraction and exponent by hand and stops at the first character that does not
// fit. "-12.5e1" collects 12, then 12.5, then 125, and returns -125; an empty value gives 0, and
// "1,5" gives 1.
double Number(const std::string& value) {
    // The file's numbers always use a point, whatever the locale says.
    const std::string text = Trimmed(value);
    double result = 0.0, scale = 1.0;
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i++] == '-';
    }
    for (; i < text.size() && std::isdigit((unsigned char)text[i]); ++i) {
        result = result * 10.0 + (text[i] - '0');
    }
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && std::isdigit((unsigned char)text[i]); ++i) {
            scale /= 10.0;
            result += (text[i] - '0') * scale;
        }
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        result *= std::pow(10.0, std::atoi(text.c_str() + i + 1));
    }
    return negative ? -result : result;
}

int Integer(const std::string& value) {
    return std::atoi(Trimmed(value).c_str());
}

// ---- Entities by their pairs ----

bool Find(const RawEntity& e, int code, std::string* value) {
    // The first pair with the code wins. Entities that repeat a code have to walk their pairs
    // themselves, as LightPolyline and Spline do. On failure the caller's string stays as it was.
    for (const Pair& p : e.pairs) {
        if (p.code == code) {
            *value = p.value;
            return true;
        }
    }
    return false;
}

// The fallback stands in only for a missing code; a code that is there with a blank value reads as
// 0. Int works the same way.
double Real(const RawEntity& e, int code, double fallback) {
    std::string value;
    return Find(e, code, &value) ? Number(value) : fallback;
}

int Int(const RawEntity& e, int code, int fallback) {
    std::string value;
    return Find(e, code, &value) ? Integer(value) : fallback;
}

// A missing code and an empty value look the same here; use Find where the difference counts.
std::string Field(const RawEntity& e, int code) {
    std::string value;
    Find(e, code, &value);
    return value;
}

std::string Upper(std::string text) {
    for (char& c : text) {
        c = (char)std::toupper((unsigned char)c);
    }
    return text;
}

// Reads entities from `at` up to the section's or block's end; a polyline's vertices and an
// insert's attributes become its children.
std::vector<RawEntity> ReadEntityList(const std::vector<Pair>& pairs, size_t* at) {
    std::vector<RawEntity> list;
    RawEntity* owner = nullptr;
    while (*at < pairs.size()) {
        // On each round the cursor should stand on a code 0 pair, which starts an entity; other
        // pairs belong to nothing and are passed over.
        const Pair& head = pairs[*at];
        if (head.code != 0) {
            ++*at;
            continue;
        }
        const std::string type = Upper(Trimmed(head.value));
        // The end marker is left unread for the caller: ReadBlocks steps over ENDBLK itself, and
        // ParseDrawing walks on from ENDSEC.
        if (type == "ENDSEC" || type == "ENDBLK" || type == "EOF") {
            break;
        }
        RawEntity e;
        e.type = type;
        for (++*at; *at < pairs.size() && pairs[*at].code != 0; ++*at) {
            e.pairs.push_back(pairs[*at]);
        }
        if (type == "SEQEND") {
            // From here on a vertex or attribute has no owner and would be listed as an entity of
            // its own, until the next polyline or insert opens.
            owner = nullptr;
        } else if (owner && (type == "VERTEX" || type == "ATTRIB")) {
            owner->children.push_back(std::move(e));
        } else {
            list.push_back(std::move(e));
            owner = nullptr;
            // An insert says with code 66 that attributes follow. Without it there will be no
            // SEQEND to close the group, so it gets no owner role.
            if (type == "POLYLINE" || (type == "INSERT" && Int(list.back(), 66, 0) == 1)) {
                // This points into the list, whose elements may move when it grows. It stays valid
                // because children are added without touching the list, and each later addition to
                // the list clears or resets it.
                owner = &list.back();
            }
        }
    }
    return list;
}

// Walks the whole TABLES section and picks out the LAYER entries; pairs of the other tables are
// stepped over one at a time. Stops on the ENDSEC without consuming it.
void ReadLayers(const std::vector<Pair>& pairs, size_t* at, Drawing* drawing) {
    while (*at < pairs.size() && !(pairs[*at].code == 0 && Upper(Trimmed(pairs[*at].value)) == "ENDSEC")) {
        if (pairs[*at].code == 0 && Upper(Trimmed(pairs[*at].value)) == "LAYER") {
            RawEntity layer;
            for (++*at; *at < pairs.size() && pairs[*at].code != 0; ++*at) {
                layer.pairs.push_back(pairs[*at]);
            }
            std::string trueColour;
            LayerStyle style = {};
            // The file stores a negative colour number for a layer that is switched off. The sign
            // is dropped here, so entities on such layers are converted like the others.
            style.colour = IndexedColour(std::abs(Int(layer, 62, kForegroundIndex)));
            if (Find(layer, 420, &trueColour)) {
                const uint32_t rgb = (uint32_t)Integer(trueColour);
                // Swaps red and blue: 0xFF8000 in the file, an orange, becomes 0x0080FF.
                style.colour = (rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16;
            }
            style.styleCode = StyleCodeOfLineType(Trimmed(Field(layer, 6)));
            const int weight = Int(layer, 370, -3);
            // Zero and the negative special values all end up as width 0.
            style.width = weight > 0 ? (float)(weight * kPointsPerHundredthMm) : 0.0f;
            drawing->layers[Upper(Trimmed(Field(layer, 2)))] = style;
            // The cursor already stands on the next code 0 pair, which may be another LAYER or the
            // ENDSEC; stepping on would miss it.
            continue;
        }
        ++*at;
    }
}

void ReadBlocks(const std::vector<Pair>& pairs, size_t* at, Drawing* drawing) {
    while (*at < pairs.size()) {
        const Pair& p = pairs[*at];
        if (p.code == 0 && Upper(Trimmed(p.value)) == "ENDSEC") {
            return;
        }
        if (!(p.code == 0 && Upper(Trimmed(p.value)) == "BLOCK")) {
            ++*at;
            continue;
        }
        RawEntity head;
        // The block's own pairs run up to its first entity and hold its name and base point.
        for (++*at; *at < pairs.size() && pairs[*at].code != 0; ++*at) {
            head.pairs.push_back(pairs[*at]);
        }
        // The list in braces is evaluated from left to right, and its last part moves the cursor
        // on to the end marker behind the block's entities.
        Block block = {Real(head, 10, 0.0), Real(head, 20, 0.0), ReadEntityList(pairs, at)};
        drawing->blocks[Upper(Trimmed(Field(head, 2)))] = std::move(block);
        // Past the ENDBLK and its own pairs.
        for (++*at; *at < pairs.size() && pairs[*at].code != 0; ++*at) {
        }
    }
}

// Looks for SECTION heads and hands the three sections it needs to their readers, which move the
// cursor on. Other sections are walked through pair by pair until the next head turns up.
bool ParseDrawing(const std::string& text, Drawing* drawing) {
    std::vector<Pair> pairs;
    if (!SplitPairs(text, &pairs)) {
        return false;
    }
    bool sawSection = false;
    for (size_t at = 0; at + 1 < pairs.size();) {
        // The loop condition guarantees a pair after this one, so the section's name can be looked
        // at here.
        if (!(pairs[at].code == 0 && Upper(Trimmed(pairs[at].value)) == "SECTION" && pairs[at + 1].code == 2)) {
            ++at;
            continue;
        }
        sawSection = true;
        const std::string name = Upper(Trimmed(pairs[at + 1].value));
        at += 2;
        if (name == "TABLES") {
            ReadLayers(pairs, &at, drawing);
        } else if (name == "BLOCKS") {
            ReadBlocks(pairs, &at, drawing);
        } else if (name == "ENTITIES") {
            drawing->entities = ReadEntityList(pairs, &at);
        }
    }
    // One section head is enough to count as a drawing; without an ENTITIES section the result is
    // a drawing with no entities, not a failure.
    return sawSection;
}

// ---- Texts ----

void AppendAnsi(std::string* out, unsigned code) {
    // Only codes below 256 fit the single-byte text; the rest become a question mark, so \U+2205
    // ends up as "?".
    out->push_back(code < 256 ? (char)code : '?');
}

// The special sequences of single-line texts: %%d degree, %%p plus-minus, %%c diameter, %%%
// percent; under- and overline switches are dropped. \U+XXXX becomes the character where it has
// one in the single-byte set.
std::string PlainText(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A sequence needs a character after its two percent signs; at the text's end they are
        // copied as they stand. "45%%d" becomes "45" and the degree sign.
        if (text.compare(i, 2, "%%") == 0 && i + 2 < text.size()) {
            const char c = (char)std::tolower((unsigned char)text[i + 2]);
            // Now on the letter itself; the loop's own step then moves past it.
            i += 2;
            switch (c) {
            case 'd': out.push_back('\xB0'); break;
            case 'p': out.push_back('\xB1'); break;
            case 'c': out.push_back('\xD8'); break;
            case '%': out.push_back('%'); break;
            case 'u': case 'o': break;
            // An unknown letter is kept with its percent signs, in the case it was written in.
            default: out.append("%%").push_back(text[i]); break;
            }
        } else if (text.compare(i, 3, "\\U+") == 0 && i + 7 <= text.size()) {
            AppendAnsi(&out, (unsigned)std::strtoul(text.substr(i + 3, 4).c_str(), nullptr, 16));
            // The sequence is seven characters long: six are skipped here and the last by the
            // loop.
            i += 6;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

// A paragraph text without its formatting: line breaks become blanks, stacked fractions a/b,
// and font, height, colour and other switches are dropped.
std::string ParagraphText(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Bare braces only group formatting. Escaped ones never get here, because the backslash
        // before them takes them along below.
        if (c == '{' || c == '}') {
            continue;
        }
        // A backslash at the very end has nothing to switch and is kept as text.
        if (c != '\\' || i + 1 >= text.size()) {
            out.push_back(c);
            continue;
        }
        const char code = text[++i];
        switch (code) {
        case 'P': case '~': out.push_back(' '); break;
        case '\\': case '{': case '}': out.push_back(code); break;
        // These switches are a single letter without a closing semicolon; in the default case they
        // would swallow the text up to the next one.
        case 'L': case 'l': case 'O': case 'o': case 'K': case 'k': break;
        case 'U':
            // The index stands on the U, so the plus sign is one further and the four digits
            // follow it. Without the plus sign only the two characters \U are dropped.
            if (i + 5 < text.size() && text[i + 1] == '+') {
                AppendAnsi(&out, (unsigned)std::strtoul(text.substr(i + 2, 4).c_str(), nullptr, 16));
                i += 5;
            }
            break;
        case 'S': {
            const size_t end = text.find(';', i);
            // Both "\S1/2;" and "\S1^2;" come out as "1/2". If the semicolon is missing, the rest
            // of the text is taken as the fraction.
            for (size_t j = i + 1; j < text.size() && j < end; ++j) {
                out.push_back(text[j] == '^' || text[j] == '#' ? '/' : text[j]);
            }
            i = end == std::string::npos ? text.size() : end;
            break;
        }
        default: {
            // \A1; \H2.5x; \fArial|b0; \C1; \T1.2; \Q15; \W0.8; and the like run to a semicolon.
            const size_t end = text.find(';', i);
            // Without a semicolon the rest of the text counts as the switch's argument and is
            // dropped.
            i = end == std::string::npos ? text.size() : end;
            break;
        }
        }
    }
    // Percent sequences went through the loop unchanged and are resolved only here.
    return PlainText(out);
}

// ---- Turning entities into records ----

struct Inherited {
    // The attributes of the insert an entity is reached through. They are used for "by block"
    // settings and for entities on layer 0.
    uint32_t colour;
    int styleCode;
    float width;
};

// Walks the entity lists and appends records to the output. Entities calls Entity, which settles
// the style and picks a method for the type; these end in Polyline, Arc or EmitText, or for a line
// in a record of its own. Insert goes back to Entities with the block's list, a combined transform
// and its own style. The drawing and the output vector are only referred to, so both must outlive
// the converter.
class Converter {
public:
    Converter(const Drawing& drawing, double scale, std::vector<ExchangeEntity>* out)
        : drawing_(drawing), scale_(scale), out_(out) {}

    // The transform leads from the list's own coordinates to the model space. The export scale is
    // not part of it and comes in last, in Out. The depth counts the inserts passed on the way
    // here.
    void Entities(const std::vector<RawEntity>& list, const Transform& t, const Inherited& from, int depth) {
        for (const RawEntity& e : list) {
            if (Int(e, 67, 0) == 1) {
                continue;  // paper space
            }
            Entity(e, t, from, depth);
        }
    }

private:
    LayerStyle LayerOf(const RawEntity& e, const Inherited& from) const {
        const std::string name = Upper(Trimmed(Field(e, 8)));
        auto found = drawing_.layers.find(name);
        // A layer that the table does not define is handled like layer 0.
        if (found == drawing_.layers.end() || name == "0") {
            // Inside a block, layer 0 takes the insert's attributes.
            return {from.colour, from.styleCode, from.width};
        }
        return found->second;
    }

    // Starts from the layer's style and lets the entity's own settings replace it one by one. A
    // true colour goes before a colour number; a missing setting means "by layer".
    Inherited StyleOf(const RawEntity& e, const Inherited& from) const {
        const LayerStyle layer = LayerOf(e, from);
        Inherited s = {layer.colour, layer.styleCode, layer.width};
        std::string value;
        if (Find(e, 420, &value)) {
            const uint32_t rgb = (uint32_t)Integer(value);
            s.colour = (rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16;
        } else {
            // When the code is missing, the fallback is the by-layer number itself, so neither
            // branch applies and the layer's colour stays.
            const int index = std::abs(Int(e, 62, kByLayer));
            if (index == kByBlock) {
                s.colour = from.colour;
            } else if (index != kByLayer) {
                s.colour = IndexedColour(index);
            }
        }
        if (Find(e, 6, &value)) {
            const std::string name = Upper(Trimmed(value));
            if (name == "BYBLOCK") {
                s.styleCode = from.styleCode;
            } else if (name != "BYLAYER") {
                s.styleCode = StyleCodeOfLineType(name);
            }
        }
        // Positive weights are the entity's own and -2 means "by block". All other values,
        // including the -1 used when the code is missing, leave the layer's width in place.
        const int weight = Int(e, 370, -1);
        if (weight > 0) {
            s.width = (float)(weight * kPointsPerHundredthMm);
        } else if (weight == -2) {
            s.width = from.width;
        }
        return s;
    }

    ExchangeEntity Record(int32_t code, const Inherited& s) const {
        // Everything not set here starts at zero or empty, so the callers fill in only what their
        // kind of record needs.
        ExchangeEntity r = {};
        r.code = code;
        r.lineColour = s.colour;
        r.fillColour = s.colour;
        r.lineWidth = s.width;
        r.styleCode = s.styleCode;
        return r;
    }

    // Positions get the scale here and nowhere else, after all transforms. Values that are not
    // positions, such as text heights and angles, must not come through here.
    ExchangePoint Out(Point p) const {
        return {(float)(p.x * scale_), (float)(p.y * scale_), 0.0f};
    }

    // Takes points in the entity's own coordinates and transforms them itself. For a closed
    // outline the first point must not be repeated at the end; the flag alone closes it.
    void Polyline(int32_t code, const std::vector<Point>& points, bool closed, const Transform& t, const Inherited& s) {
        if (points.size() < 2) {
            return;
        }
        ExchangeEntity r = Record(code, s);
        r.closed = closed ? 1 : 0;
        // Filled areas start out as filled; Hatch takes this back for patterns.
        r.fillOption = code == kFilledAreaEntity ? 1 : 0;
        for (const Point& p : points) {
            r.points.push_back(Out(t.Apply(p)));
        }
        out_->push_back(std::move(r));
    }

    // A circle or arc of the entity's plane; circles that a transform makes oval become
    // polylines.
    void Arc(Point centre, double radius, double startDegrees, double sweepDegrees, bool full, const Transform& t,
             const Inherited& s) {
        // Also drops circles whose radius code is missing, since that reads as 0.
        if (radius <= 0.0) {
            return;
        }
        if (!t.KeepsCircles()) {
            std::vector<Point> points = SampleArc(centre, radius, startDegrees, full ? 360.0 : sweepDegrees);
            if (full) {
                // A full circle is sampled in 72 steps, giving 73 points of which the last repeats
                // the first; the closed flag makes up for it.
                points.pop_back();
            }
            Polyline(kPolylineEntity, points, full, t, s);
            return;
        }
        const Point c = t.Apply(centre);
        // A scale of 2 both ways has determinant 4, so the radius doubles; a mirroring one has -4
        // and gives the same.
        const double r = radius * std::sqrt(std::fabs(t.Determinant()));
        ExchangeEntity record = Record(full ? kCircleEntity : kArcEntity, s);
        // Circles and arcs are recorded by two opposite corners of the square around the full
        // circle, not by centre and radius.
        record.points.push_back(Out({c.x - r, c.y - r}));
        record.points.push_back(Out({c.x + r, c.y + r}));
        if (!full) {
            // The start of the turned arc is where the start or, mirrored, the end went.
            const double first = t.Determinant() > 0 ? startDegrees : startDegrees + sweepDegrees;
            // Only the direction from the centre matters, so a point at distance 1 will do.
            const Point at = t.Apply({centre.x + std::cos(first * kDegree), centre.y + std::sin(first * kDegree)});
            double start = std::atan2(at.y - c.y, at.x - c.x) / kDegree;
            if (start < 0) {
                start += 360.0;
            }
            // The third point holds start and sweep in degrees. It bypasses Out, which would
            // multiply the angles by the scale.
            record.points.push_back({(float)start, (float)sweepDegrees, 0.0f});
        }
        out_->push_back(std::move(record));
    }

    // Position and angle come in the entity's own coordinates, and the height without scale. An
    // empty text leaves no record.
    void EmitText(int32_t code, const std::string& text, Point at, double height, double degrees, int justification,
              const Transform& t, const Inherited& s) {
        if (text.empty()) {
            return;
        }
        ExchangeEntity r = Record(code, s);
        r.points.push_back(Out(t.Apply(at)));
        // The height does not pass through Out, so both the transform's factor and the export
        // scale are applied here.
        r.textHeight = (float)(height * std::sqrt(std::fabs(t.Determinant())) * scale_);
        // The second term is the direction into which the transform turns the x axis, that is, the
        // turn of all the inserts around the text.
        double angle = degrees + std::atan2(t.c, t.a) / kDegree;
        // fmod keeps the sign, so -90 remains -90 here and becomes 270 below.
        angle = std::fmod(angle, 360.0);
        if (angle < 0) {
            angle += 360.0;
        }
        // Rounding can leave a level text at something like 359.99999 degrees; it is set to
        // exactly 0.
        if (std::fabs(angle) < 1e-4 || std::fabs(angle - 360.0) < 1e-4) {
            angle = 0.0;
        }
        r.textAngle = (float)angle;
        r.text = text;
        r.justification = justification;
        out_->push_back(std::move(r));
    }

    // Points of a two-dimensional polyline with its bulges flattened.
    static std::vector<Point> BulgedPoints(const std::vector<Point>& vertices, const std::vector<double>& bulges,
                                          bool closed) {
        // Both lists must be equally long: bulges[i] bends the segment from vertex i to the next
        // one, and the last bulge bends the closing segment back to vertex 0. An open polyline
        // ignores its last bulge.
        std::vector<Point> points;
        const size_t n = vertices.size();
        for (size_t i = 0; i < n; ++i) {
            points.push_back(vertices[i]);
            const bool last = i + 1 == n;
            if (last && !closed) {
                break;
            }
            if (bulges[i] != 0.0) {
                std::vector<Point> arc = SampleBulge(vertices[i], vertices[last ? 0 : i + 1], bulges[i]);
                if (arc.size() > 2) {
                    // The arc's ends are the two vertices, which the loop adds itself, so only the
                    // points between them go in. A half circle, with bulge 1, is sampled as 37
                    // points and adds 35.
                    points.insert(points.end(), arc.begin() + 1, arc.end() - 1);
                }
            }
        }
        return points;
    }

    // Belongs before the outer transform, as in PlaneOf(e).Then(t), because the mirroring concerns
    // the entity's own coordinates. Only the sign of the extrusion's z part is looked at; a
    // missing one counts as upwards.
    static Transform PlaneOf(const RawEntity& e) {
        // A plane seen from below (extrusion 0, 0, -1) mirrors x.
        return Real(e, 230, 1.0) < 0 ? Scaling(-1, 1) : kIdentity;
    }

    void LightPolyline(const RawEntity& e, const Transform& t, const Inherited& s) {
        std::vector<Point> vertices;
        std::vector<double> bulges;
        // Code 10 opens a vertex, and the 20 and 42 after it belong to that vertex until the next
        // 10. Real would find only the first of each.
        for (const Pair& p : e.pairs) {
            if (p.code == 10) {
                vertices.push_back({Number(p.value), 0.0});
                bulges.push_back(0.0);
            } else if (p.code == 20 && !vertices.empty()) {
                vertices.back().y = Number(p.value);
            } else if (p.code == 42 && !bulges.empty()) {
                bulges.back() = Number(p.value);
            }
        }
        const bool closed = (Int(e, 70, 0) & 1) != 0;
        Polyline(kPolylineEntity, BulgedPoints(vertices, bulges, closed), closed, PlaneOf(e).Then(t), s);
    }

    void HeavyPolyline(const RawEntity& e, const Transform& t, const Inherited& s) {
        const int flags = Int(e, 70, 0);
        if (flags & (16 | 64)) {
            return;  // meshes and face sets have no plan outline
        }
        std::vector<Point> vertices;
        std::vector<double> bulges;
        for (const RawEntity& v : e.children) {
            if (Int(v, 70, 0) & 16) {
                continue;  // spline frame points
            }
            vertices.push_back({Real(v, 10, 0), Real(v, 20, 0)});
            bulges.push_back(Real(v, 42, 0));
        }
        const bool closed = (flags & 1) != 0;
        // Flag 8 marks a three-dimensional polyline. Its vertices are in world coordinates, so the
        // extrusion must not mirror them.
        const Transform plane = (flags & 8) ? kIdentity : PlaneOf(e);
        Polyline(kPolylineEntity, BulgedPoints(vertices, bulges, closed), closed, plane.Then(t), s);
    }

    void Spline(const RawEntity& e, const Transform& t, const Inherited& s) {
        SplineData spline = {};
        // Degree 3 is assumed when the code is missing.
        spline.degree = Int(e, 71, 3);
        std::vector<Point> fit;
        for (const Pair& p : e.pairs) {
            switch (p.code) {
            case 40: spline.knots.push_back(Number(p.value)); break;
            case 41: spline.weights.push_back(Number(p.value)); break;
            case 10: spline.control.push_back({Number(p.value), 0}); break;
            case 20: if (!spline.control.empty()) spline.control.back().y = Number(p.value); break;
            case 11: fit.push_back({Number(p.value), 0}); break;
            case 21: if (!fit.empty()) fit.back().y = Number(p.value); break;
            default: break;
            }
        }
        const bool closed = (Int(e, 70, 0) & 1) != 0;
        std::vector<Point> points = SampleSpline(spline);
        if (points.empty()) {
            // When control points and knots give no curve, the points the spline was fitted
            // through are joined by straight lines. If there are none either, Polyline drops the
            // entity.
            points = fit;
        }
        if (closed && points.size() > 2 && Near(points.front(), points.back())) {
            // A closed outline must not repeat its first point.
            points.pop_back();
        }
        Polyline(kPolylineEntity, points, closed, t, s);
    }

    void Ellipse(const RawEntity& e, const Transform& t, const Inherited& s) {
        const Point centre = {Real(e, 10, 0), Real(e, 20, 0)};
        const Point major = {Real(e, 11, 1), Real(e, 21, 0)};
        const double start = Real(e, 41, 0.0);
        double end = Real(e, 42, 2 * kPi);
        // The parameters run counter-clockwise and may pass the full turn: from 5.5 to 1.0, the
        // end becomes about 7.28.
        while (end <= start) {
            end += 2 * kPi;
        }
        // Compared with a tolerance, because the file's rounded parameters rarely differ by
        // exactly two pi.
        const bool full = std::fabs(end - start - 2 * kPi) < 1e-6;
        std::vector<Point> points = SampleEllipse(centre, major, Real(e, 40, 1.0), start, end);
        if (full) {
            points.pop_back();
        }
        Polyline(kPolylineEntity, points, full, PlaneOf(e).Then(t), s);
    }

    void Corners(const RawEntity& e, const Transform& t, const Inherited& s, bool solidOrder) {
        Point p[4];
        for (int i = 0; i < 4; ++i) {
            // Corner i has its x under code 10 + i and its y under 20 + i.
            p[i] = {Real(e, 10 + i, 0), Real(e, 20 + i, 0)};
        }
        // A solid's third and fourth corners are stored crosswise.
        std::vector<Point> points = solidOrder ? std::vector<Point>{p[0], p[1], p[3], p[2]}
                                               : std::vector<Point>{p[0], p[1], p[2], p[3]};
        // A triangle is stored with its last corner given twice. The index differs with the order
        // above, but in both cases it is p[3] that goes, leaving p[0], p[1] and p[2].
        if (Near(p[2], p[3])) {
            points.erase(points.begin() + (solidOrder ? 2 : 3));
        }
        // The corners of a 3DFACE are in world coordinates, so its extrusion is not applied.
        Polyline(kFilledAreaEntity, points, true, (solidOrder ? PlaneOf(e) : kIdentity).Then(t), s);
    }

    void Hatch(const RawEntity& e, const Transform& t, const Inherited& s) {
        const bool solid = Int(e, 70, 0) == 1;
        const Transform plane = PlaneOf(e).Then(t);
        for (const std::vector<Point>& path : HatchBoundaries(e)) {
            Polyline(kFilledAreaEntity, path, true, plane, s);
            // Polyline has just marked the record as filled, which a pattern hatch is not.
            // HatchBoundaries gives no path with fewer than two points, so a record was added and
            // the last one is this path's.
            if (!solid && !out_->empty()) {
                out_->back().fillOption = 0;
            }
        }
    }

    static std::vector<std::vector<Point>> HatchBoundaries(const RawEntity& e);

    // Also used by Insert for its attributes, which carry the same codes.
    void SingleLineText(const RawEntity& e, const Transform& t, const Inherited& s) {
        const int horizontal = Int(e, 72, 0), vertical = Int(e, 73, 0);
        // Left-justified texts on the base line are placed by the first point (codes 10 and 20),
        // all others by the second (11 and 21). Horizontal values 3 and 5 stretch the text between
        // both points and start from the first.
        const bool aligned = (horizontal != 0 && horizontal != 3 && horizontal != 5) || vertical != 0;
        const Point at = aligned ? Point{Real(e, 11, 0), Real(e, 21, 0)} : Point{Real(e, 10, 0), Real(e, 20, 0)};
        const int justification = horizontal == 2 ? kJustifyRight
                                  : (horizontal == 1 || horizontal == 4) ? kJustifyCentre
                                                                         : kJustifyLeft;
        EmitText(kTextEntity, PlainText(Field(e, 1)), at, Real(e, 40, 1.0), Real(e, 50, 0.0), justification,
             PlaneOf(e).Then(t), s);
    }

    void ParagraphTextEntity(const RawEntity& e, const Transform& t, const Inherited& s) {
        std::string raw;
        for (const Pair& p : e.pairs) {
            // A long text is cut into pieces: any number under code 3 in order, and the last under
            // code 1. They are joined before the formatting is removed, because a cut may fall
            // inside a switch.
            if (p.code == 3) {
                raw += p.value;
            }
        }
        raw += Field(e, 1);
        const double height = Real(e, 40, 1.0);
        double degrees = Real(e, 50, 0.0);
        std::string direction;
        // A direction vector, where there is one, goes before the angle in code 50.
        if (Find(e, 11, &direction)) {
            degrees = std::atan2(Real(e, 21, 0.0), Number(direction)) / kDegree;
        }
        const int attachment = Int(e, 71, 1);
        // Attachments 1 to 9 count along the rows from the top left: 5 is column 1 and row 1, the
        // middle of the text.
        const int column = (attachment - 1) % 3;
        const int row = (attachment - 1) / 3;
        // The record holds the base line's start: a top or middle attachment moves down.
        const double drop = row == 0 ? height : row == 1 ? height / 2 : 0.0;
        // Moves along the text's own downward direction. For a text turned by 90 degrees and
        // attached at the top, height 2 moves the point 2 to the right.
        const Point at = {Real(e, 10, 0) + drop * std::sin(degrees * kDegree),
                          Real(e, 20, 0) - drop * std::cos(degrees * kDegree)};
        const int justification = column == 1 ? kJustifyCentre : column == 2 ? kJustifyRight : kJustifyLeft;
        EmitText(kParagraphTextEntity, ParagraphText(raw), at, height, degrees, justification, t, s);
    }

    void Insert(const RawEntity& e, const Transform& t, const Inherited& s, int depth) {
        // Attributes are stored at their final place, so they take the insert's surrounding
        // transform and not the block's. Those with flag 1 are invisible and left out.
        for (const RawEntity& attribute : e.children) {
            if (!(Int(attribute, 70, 0) & 1)) {
                SingleLineText(attribute, t, StyleOf(attribute, s));
            }
        }
        // Ends the recursion for blocks that contain themselves, directly or through others.
        if (depth >= kMostInsertDepth) {
            return;
        }
        auto found = drawing_.blocks.find(Upper(Trimmed(Field(e, 2))));
        if (found == drawing_.blocks.end()) {
            return;
        }
        const Block& block = found->second;
        const int columns = std::max(1, Int(e, 70, 1)), rows = std::max(1, Int(e, 71, 1));
        const double columnSpacing = Real(e, 44, 0.0), rowSpacing = Real(e, 45, 0.0);
        // First the base point goes to the origin, then the scale applies. With base (1, 1), scale
        // 2, rotation 90 and position (5, 5), the block's point (2, 1) goes to (1, 0), (2, 0), (0,
        // 2) and finally (5, 7).
        const Transform inner = Translation(-block.baseX, -block.baseY).Then(Scaling(Real(e, 41, 1.0), Real(e, 42, 1.0)));
        const Transform outer = Rotation(Real(e, 50, 0.0))
                                    .Then(Translation(Real(e, 10, 0.0), Real(e, 20, 0.0)))
                                    .Then(PlaneOf(e))
                                    .Then(t);
        // The limits of 100 rows and 100 columns keep a huge count in the file from flooding the
        // output.
        for (int row = 0; row < rows && row < 100; ++row) {
            for (int column = 0; column < columns && column < 100; ++column) {
                const Transform place =
                    inner.Then(Translation(column * columnSpacing, row * rowSpacing)).Then(outer);
                // The array's offset comes between scaling and rotation: the spacing is not scaled
                // but turns with the insert. Passing s on makes the insert's style the one its
                // block's entities inherit.
                Entities(block.entities, place, s, depth + 1);
            }
        }
    }

    // Types without a branch are skipped without a message, and so are vertices and attributes
    // that had no owner.
    void Entity(const RawEntity& e, const Transform& t, const Inherited& from, int depth) {
        const Inherited s = StyleOf(e, from);
        const std::string& type = e.type;
        if (type == "LINE") {
            ExchangeEntity r = Record(kLineEntity, s);
            r.points.push_back(Out(t.Apply({Real(e, 10, 0), Real(e, 20, 0)})));
            r.points.push_back(Out(t.Apply({Real(e, 11, 0), Real(e, 21, 0)})));
            out_->push_back(std::move(r));
        } else if (type == "LWPOLYLINE") {
            LightPolyline(e, t, s);
        } else if (type == "POLYLINE") {
            HeavyPolyline(e, t, s);
        } else if (type == "CIRCLE") {
            Arc({Real(e, 10, 0), Real(e, 20, 0)}, Real(e, 40, 0), 0.0, 360.0, true, PlaneOf(e).Then(t), s);
        } else if (type == "ARC") {
            const double start = Real(e, 50, 0);
            double sweep = Real(e, 51, 360) - start;
            // Arcs run counter-clockwise, so one from 350 to 10 degrees has -340 here and becomes
            // 20. Equal angles give a full 360.
            while (sweep <= 0) {
                sweep += 360.0;
            }
            while (sweep > 360.0) {
                sweep -= 360.0;
            }
            Arc({Real(e, 10, 0), Real(e, 20, 0)}, Real(e, 40, 0), start, sweep, false, PlaneOf(e).Then(t), s);
        } else if (type == "ELLIPSE") {
            Ellipse(e, t, s);
        } else if (type == "SPLINE") {
            Spline(e, t, s);
        } else if (type == "TEXT") {
            SingleLineText(e, t, s);
        } else if (type == "MTEXT") {
            ParagraphTextEntity(e, t, s);
        } else if (type == "SOLID" || type == "TRACE") {
            Corners(e, t, s, true);
        } else if (type == "3DFACE") {
            Corners(e, t, s, false);
        } else if (type == "HATCH") {
            Hatch(e, t, s);
        } else if (type == "INSERT") {
            Insert(e, t, s, depth);
        } else if (type == "DIMENSION") {
            // A dimension's picture is a block of its own, already in place.
            RawEntity insert;
            insert.type = "INSERT";
            insert.pairs.push_back({2, Field(e, 2)});
            insert.pairs.push_back({8, Field(e, 8)});
            Insert(insert, t, s, depth);
        }
    }

    const Drawing& drawing_;
    double scale_;
    std::vector<ExchangeEntity>* out_;
};

// The boundary paths of a hatch, in the order the file gives them, each as a closed outline.
std::vector<std::vector<Point>> Converter::HatchBoundaries(const RawEntity& e) {
    // Codes in a hatch change their meaning with their place, for example 72 and 73, so the pairs
    // are read strictly in order with one cursor, i, shared by the two helpers below.
    std::vector<std::vector<Point>> paths;
    const std::vector<Pair>& pairs = e.pairs;
    size_t i = 0;
    while (i < pairs.size() && pairs[i].code != 91) {
        ++i;
    }
    if (i >= pairs.size()) {
        return paths;
    }
    const int pathCount = Integer(pairs[i++].value);
    auto take = [&](int code, double fallback) {
        // The cursor moves only if the expected code is next; otherwise the fallback is returned
        // and nothing is consumed. Optional pairs may thus be missing, but the calls must follow
        // the order of the file.
        if (i < pairs.size() && pairs[i].code == code) {
            return Number(pairs[i++].value);
        }
        return fallback;
    };
    auto point = [&](int code) {
        const double x = take(code, 0.0);
        return Point{x, take(code + 10, 0.0)};
    };
    for (int path = 0; path < pathCount && i < pairs.size(); ++path) {
        // Skips whatever the path before has left unread, so that each path starts at its own
        // flags.
        while (i < pairs.size() && pairs[i].code != 92) {
            ++i;
        }
        const int flags = (int)take(92, 0);
        std::vector<Point> outline;
        // Flag 2 marks a path given as one polyline; other paths are lists of separate edges.
        if (flags & 2) {
            const bool hasBulge = take(72, 0) != 0;
            // The closed flag is only stepped over; the path is treated as closed in any case.
            take(73, 1);
            const int count = (int)take(93, 0);
            std::vector<Point> vertices;
            std::vector<double> bulges;
            // The count comes from the file, so the end of the pairs is checked as well, here and
            // in the loops below.
            for (int v = 0; v < count && i < pairs.size(); ++v) {
                vertices.push_back(point(10));
                bulges.push_back(hasBulge ? take(42, 0.0) : 0.0);
            }
            outline = BulgedPoints(vertices, bulges, true);
        } else {
            const int edges = (int)take(93, 0);
            for (int edge = 0; edge < edges && i < pairs.size(); ++edge) {
                const int type = (int)take(72, 0);
                std::vector<Point> part;
                if (type == 1) {
                    part.push_back(point(10));
                    part.push_back(point(11));
                } else if (type == 2 || type == 3) {
                    const Point centre = point(10);
                    const Point major = type == 3 ? point(11) : Point{0, 0};
                    // Code 40 is the radius for an arc, but for an ellipse the ratio of the minor
                    // axis to the major one.
                    const double radius = take(40, 0.0);
                    double start = take(50, 0.0), end = take(51, 360.0);
                    const bool ccw = take(73, 1) != 0;
                    if (!ccw) {
                        // Clockwise edges give their angles measured clockwise, so the signs are
                        // turned: 0 to 90 becomes 0 to -90.
                        start = -start, end = -end;
                    }
                    double sweep = end - start;
                    // Brings the sweep to the edge's direction: counter-clockwise from 350 to 10
                    // gives 20, clockwise gives -20 after the change of sign. Equal angles mean a
                    // full turn.
                    if (ccw) {
                        while (sweep <= 0) sweep += 360.0;
                    } else {
                        while (sweep >= 0) sweep -= 360.0;
                    }
                    part = type == 2 ? SampleArc(centre, radius, start, sweep)
                                     : SampleEllipse(centre, major, radius, start * kDegree, (start + sweep) * kDegree);
                } else if (type == 4) {
                    SplineData spline = {};
                    spline.degree = (int)take(94, 3);
                    // These two flags are read only to move the cursor on to the counts.
                    take(73, 0);
                    take(74, 0);
                    const int knots = (int)take(95, 0), controls = (int)take(96, 0);
                    for (int k = 0; k < knots && i < pairs.size(); ++k) {
                        spline.knots.push_back(take(40, 0.0));
                    }
                    for (int c = 0; c < controls && i < pairs.size(); ++c) {
                        spline.control.push_back(point(10));
                        // Weights are optional. SampleSpline uses them only if each control point
                        // brought one.
                        if (i < pairs.size() && pairs[i].code == 42) {
                            spline.weights.push_back(take(42, 1.0));
                        }
                    }
                    const int fits = (int)take(97, 0);
                    for (int f = 0; f < fits && i < pairs.size(); ++f) {
                        // Fit points are passed over without being used; the curve comes from the
                        // control points alone.
                        point(11);
                    }
                    take(12, 0), take(22, 0), take(13, 0), take(23, 0);
                    part = SampleSpline(spline);
                }
                for (const Point& p : part) {
                    // An edge normally starts where the last one ended; the shared point is kept
                    // once.
                    if (outline.empty() || !Near(outline.back(), p)) {
                        outline.push_back(p);
                    }
                }
            }
            if (outline.size() > 2 && Near(outline.front(), outline.back())) {
                outline.pop_back();
            }
        }
        // A path that gave fewer than two points is left out, which Hatch relies on.
        if (outline.size() > 1) {
            paths.push_back(std::move(outline));
        }
        const int sources = (int)take(97, 0);
        // Steps over the references to the objects the boundary was made from.
        for (int k = 0; k < sources && i < pairs.size() && pairs[i].code == 330; ++k) {
            ++i;
        }
    }
    return paths;
}

} // namespace

// On failure the output vector has not been touched; on success the records are added behind what
// it already holds.
bool ReadDxfText(const std::string& text, double scale, std::vector<ExchangeEntity>* entities) {
    Drawing drawing;
    if (!ParseDrawing(text, &drawing)) {
        return false;
    }
    Converter converter(drawing, scale, entities);
    // What layer 0 and "by block" resolve to outside of any insert: colour 0, style 0 and width 0.
    const Inherited start = {0, 0, 0.0f};
    converter.Entities(drawing.entities, kIdentity, start, 0);
    return true;
}

} // namespace dxf_converter
