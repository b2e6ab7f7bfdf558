// The record processing on any raw text (the data-source box is editable): no crash,
// a listing whose lines agree with the segments, and the same listing as the plain
// reading of the processing.
#include "FuzzInput.h"
#include "common/PlainListing.h"
#include "export/RecordDecoder.h"

using namespace qd;

namespace {

void CheckListing(const QString &raw, long long limit, int channels)
{
    const RecordDecoder decoder(raw, channels);
    if (raw.isEmpty())
        fuzz::Check(decoder.total() == -1, "an empty text has the segment count -1");
    else
        fuzz::Check(decoder.total() == raw.count(QStringView(RecordMarker)), "one segment per marker");
    fuzz::Check(!decoder.decode(0) && !decoder.decode(decoder.total() + 1), "no segment outside 1..N");

    QString joined;
    int last = 0;
    const QString listing = ListingOf(
        raw, limit,
        [&](const ListedRecord &r) {
            fuzz::Check(r.number > last && r.number <= decoder.total(), "segment numbers rise within 1..N");
            fuzz::Check(limit <= 0 || r.number <= limit, "no segment past the record count");
            fuzz::Check(r.values.size() <= channels, "at most one value per channel");
            last = r.number;
            joined += ListingLine(r);
        },
        channels);
    fuzz::Check(listing == joined, "the listing is its lines");

    if (!plain::HasHugeHexToken(raw)) {
        const plain::Listing want = plain::Process(raw, limit, channels);
        fuzz::Check(listing == want.text, "the listing of the plain reading", listing + u'\n' + want.text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString raw = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    CheckListing(raw, 0, 2);
    // A record count and another channel count picked by the text's length.
    CheckListing(raw, long(size % 5) - 1, int(size % 4));
    return 0;
}
