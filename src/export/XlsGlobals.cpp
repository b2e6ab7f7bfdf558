#include "XlsGlobals.h"

#include "BiffBodies.h"
#include "BiffBytes.h"
#include "BiffRecordIds.h"
#include "BiffText.h"

namespace qd {

using namespace biff;

namespace {
constexpr quint16 CodePageUnicode = 1200;
} // namespace

QByteArray WorkbookGlobals(const QStringList &sheetNames, const std::vector<XlsFormat> &formats,
                           const QStringList &strings, int labelTotal, std::vector<qsizetype> *sheetOffsetFields)
{
    QByteArray out;
    Record(out, RtBof, Bof(0x0005));
    Record16(out, RtInterfaceHdr, CodePageUnicode);
    Record16(out, RtMms, 0);
    Record(out, RtInterfaceEnd);
    {
        QByteArray b;
        LongString(b, QStringLiteral("QD4715"));
        b.append(QByteArray(112 - b.size(), ' ')); // the user name is padded to 112 bytes
        Record(out, RtWriteAccess, b);
    }
    Record16(out, RtCodePage, CodePageUnicode);
    Record16(out, RtDsf, 0);
    {
        QByteArray b;
        for (int i = 0; i < int(sheetNames.size()); ++i)
            Le16(b, quint16(i + 1));
        Record(out, RtTabId, b);
    }
    Record16(out, RtFnGroupCount, 14);
    Record16(out, RtWindowProtect, 0);
    Record16(out, RtProtect, 0);
    Record16(out, RtPassword, 0);
    Record16(out, RtProt4Rev, 0);
    Record16(out, RtProt4RevPass, 0);
    {
        QByteArray b;
        Le16(b, 0x01E0); // window position and size, in twips
        Le16(b, 0x005A);
        Le16(b, 0x3FCF);
        Le16(b, 0x2A4E);
        Le16(b, 0x0038); // horizontal and vertical scroll bars, sheet tabs
        Le16(b, 0);      // first sheet active
        Le16(b, 0);      // first sheet tab shown
        Le16(b, 1);      // one sheet selected
        Le16(b, 0x0258); // tab bar width
        Record(out, RtWindow1, b);
    }
    Record16(out, RtBackup, 0);
    Record16(out, RtHideObj, 0);
    Record16(out, RtDateMode, 0);
    Record16(out, RtPrecision, 1);
    Record16(out, RtRefreshAll, 0);
    Record16(out, RtBookBool, 0);
    // Font index 4 does not exist in BIFF, so five records give the fonts 0-3 and 5.
    for (int i = 0; i < 5; ++i)
        Record(out, RtFont, Font());
    for (const XlsFormat &f : formats) {
        QByteArray b;
        Le16(b, quint16(f.code));
        LongString(b, f.text);
        Record(out, RtFormat, b);
    }
    // XF 0 "Normal", 1-14 the other built-in styles, 15 the default cell format, then
    // one cell format per custom number format.
    Record(out, RtXf, Xf(0, 0, true, 0x00));
    for (int i = 1; i <= 14; ++i)
        Record(out, RtXf, Xf(i <= 2 ? 1 : i <= 4 ? 2 : 0, 0, true, 0xF4));
    Record(out, RtXf, Xf(0, 0, false, 0x00));
    for (const XlsFormat &f : formats)
        Record(out, RtXf, Xf(0, quint16(f.code), false, 0x04)); // sets its own number format
    {
        QByteArray b;
        Le16(b, 0x8000); // built-in style on XF 0
        Le8(b, 0);       // "Normal"
        Le8(b, 0xFF);
        Record(out, RtStyle, b);
    }
    Record16(out, RtUsesElfs, 1);
    for (const QString &name : sheetNames) {
        QByteArray b;
        Le32(b, 0); // stream position of the sheet's BOF, filled in later
        Le8(b, 0);  // visible
        Le8(b, 0);  // worksheet
        ShortString(b, name);
        sheetOffsetFields->push_back(out.size() + 4);
        Record(out, RtBoundSheet, b);
    }
    {
        QByteArray b;
        Le16(b, 1);  // user interface: United States
        Le16(b, 86); // system settings: China
        Record(out, RtCountry, b);
    }
    SharedStrings(out, strings, labelTotal);
    Record(out, RtEof);
    return out;
}

} // namespace qd
