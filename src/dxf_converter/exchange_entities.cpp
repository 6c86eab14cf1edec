// The exchange file, field by field, in little-endian order whatever the machine.
#include "dxf_converter/exchange_entities.h"

#include <cstring>

namespace dxf_converter {

namespace {

constexpr int32_t kFormatVersion = 1;
constexpr int32_t kHeaderLastWord = 9;
constexpr size_t kRecordFixedSize = 36;  // from the entity code to the point count
constexpr size_t kPointSize = 12;

// Shifting the value makes the byte order independent of the machine: 1000 (0x3E8) goes out as E8
// 03 00 00. Signed fields are cast to unsigned first and keep their bit pattern.
void PutInt(std::vector<uint8_t>* out, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out->push_back((uint8_t)(value >> (8 * i)));
    }
}

void PutFloat(std::vector<uint8_t>* out, float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    PutInt(out, bits);
}

// A cursor over the bytes that refuses to read past the end.
struct Reader {
    const uint8_t* bytes;
    size_t size;
    size_t at;

    // Cannot wrap below zero, because at moves forward only after a check that the bytes are
    // there.
    size_t Left() const {
        return size - at;
    }

    // On failure neither the value nor the position changes. Int and Float go through here, so
    // they share the bounds check.
    bool Word(uint32_t* value) {
        if (Left() < 4) {
            return false;
        }
        const uint8_t* b = bytes + at;
        *value = (uint32_t)b[0] | (uint32_t)b[1] << 8 | (uint32_t)b[2] << 16 | (uint32_t)b[3] << 24;
        at += 4;
        return true;
    }

    bool Int(int32_t* value) {
        uint32_t bits;
        if (!Word(&bits)) {
            return false;
        }
        *value = (int32_t)bits;
        return true;
    }

    bool Float(float* value) {
        uint32_t bits;
        if (!Word(&bits)) {
            return false;
        }
        std::memcpy(value, &bits, sizeof *value);
        return true;
    }
};

// Expects the open tag to be consumed already and leaves the close tag unread. On false the entity
// may be partly filled and the cursor may stand inside the record, so the caller must discard the
// entity.
bool ReadRecord(Reader* r, ExchangeEntity* e) {
    int32_t constant = 0, count = 0;
    // This one check covers the nine four-byte reads below, which is why their results are
    // ignored. A field added to them must also raise kRecordFixedSize.
    if (r->Left() < kRecordFixedSize) {
        return false;
    }
    r->Int(&e->code);
    r->Int(&constant);
    r->Word(&e->fillColour);
    r->Word(&e->lineColour);
    r->Int(&e->closed);
    r->Float(&e->lineWidth);
    r->Int(&e->styleCode);
    r->Int(&e->fillOption);
    r->Int(&count);
    // The count is checked against what is left before anything is reserved for it.
    if (count < 0 || (size_t)count > r->Left() / kPointSize) {
        return false;
    }
    // The count is known to fit by now, so the point reads cannot fail. With 30 bytes left, 30 /
    // 12 allows at most 2 points; dividing also avoids the overflow that count * 12 could bring.
    e->points.resize((size_t)count);
    for (ExchangePoint& p : e->points) {
        r->Float(&p.x);
        r->Float(&p.y);
        r->Float(&p.z);
    }
    if (!IsTextEntity(e->code)) {
        return true;
    }
    int32_t length = 0, reserved = 0;
    if (!r->Float(&e->textHeight) || !r->Float(&e->textAngle) || !r->Int(&length)) {
        return false;
    }
    if (length < 0 || (size_t)length > r->Left()) {
        return false;
    }
    e->text.assign(reinterpret_cast<const char*>(r->bytes + r->at), (size_t)length);
    r->at += (size_t)length;
    // The reserved word is read only to move past it. A text record cut off before it fails, even
    // if its text is complete.
    return r->Int(&e->justification) && r->Int(&reserved);
}

} // namespace

bool IsTextEntity(int32_t code) {
    return code == kTextEntity || code == kParagraphTextEntity;
}

std::vector<uint8_t> EncodeExchangeFile(const std::vector<ExchangeEntity>& entities) {
    std::vector<uint8_t> out;
    // Four words, 16 bytes in all; the decoder checks only the second, the version.
    for (int32_t word : {0, kFormatVersion, 0, kHeaderLastWord}) {
        PutInt(&out, (uint32_t)word);
    }
    for (const ExchangeEntity& e : entities) {
        PutInt(&out, kRecordOpenTag);
        PutInt(&out, (uint32_t)e.code);
        // The decoder reads this word and drops it.
        PutInt(&out, 1);
        PutInt(&out, e.fillColour);
        PutInt(&out, e.lineColour);
        PutInt(&out, (uint32_t)e.closed);
        PutFloat(&out, e.lineWidth);
        PutInt(&out, (uint32_t)e.styleCode);
        PutInt(&out, (uint32_t)e.fillOption);
        PutInt(&out, (uint32_t)e.points.size());
        for (const ExchangePoint& p : e.points) {
            PutFloat(&out, p.x);
            PutFloat(&out, p.y);
            PutFloat(&out, p.z);
        }
        if (IsTextEntity(e.code)) {
            PutFloat(&out, e.textHeight);
            PutFloat(&out, e.textAngle);
            PutInt(&out, (uint32_t)e.text.size());
            out.insert(out.end(), e.text.begin(), e.text.end());
            PutInt(&out, (uint32_t)e.justification);
            PutInt(&out, 0);
        }
        PutInt(&out, kRecordCloseTag);
    }
    PutInt(&out, kFileEndTag);
    return out;
}

bool DecodeExchangeFile(const uint8_t* bytes, size_t size, std::vector<ExchangeEntity>* entities) {
    // Null bytes count as an empty file, so the header read fails and the result is false.
    Reader r = {bytes, bytes ? size : 0, 0};
    int32_t header[4];
    for (int32_t& word : header) {
        if (!r.Int(&word)) {
            return false;
        }
    }
    if (header[1] < 1 || header[1] > 9) {
        return false;
    }
    int32_t tag = 0;
    while (r.Int(&tag) && tag != kFileEndTag) {
        // Words that are no open tag are passed over one at a time. This is also how the close tag
        // after each record is consumed.
        if (tag != kRecordOpenTag) {
            continue;
        }
        ExchangeEntity e = {};
        // A bad record ends the reading, since the start of the next one is no longer known. The
        // result stays true and the records already appended are kept.
        if (!ReadRecord(&r, &e)) {
            break;
        }
        entities->push_back(std::move(e));
    }
    return true;
}

} // namespace dxf_converter
