#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <optional>
#include <vector>

namespace platform {

// The print modes a line can switch on for the line printer's spooler, in the
// combinations the printouts use. A line's switch-on codes stand before its
// text and the matching switch-off codes after it, so no mode carries over to
// the next line.
enum class PrintCodes {
    None,
    Bold,                  // "\D" ... "\d"
    CondensedBold,         // "\C\D" ... "\c\d"
    ExpandedBold,          // "\E\D" ... "\e\d"
    ExpandedCondensed,     // "\E\C" ... "\e\c"
    ExpandedBoldCondensed, // "\E\D\C" ... "\e\d\c"
};

// A line laid out straight in the print file's bytes: the fields mdlTarvelo::PadText
// lays out, without a QString per line and its conversion afterwards. A print of many
// lines keeps one and clears it for each line, so a line costs no allocation.
//
//     line.clear();
//     line.field(name, 30);
//     line.blank();
//     line.field(amount, 8, platform::PrintLine::Right);
//     file.line(line);
class PrintLine
{
public:
    enum Align { Left, Right };

    void clear() { m_size = 0; }
    // The text cut to `width` characters and padded with blanks to it, on the right
    // of a Left field and the left of a Right one; nothing when the width is not
    // positive.
    void field(QStringView text, int width, Align align = Left);
    // The same for a text already in the file's bytes, such as an amount of PrintAmounts.
    void field(QByteArrayView bytes, int width, Align align = Left);
    void blank() { *room(1) = ' '; ++m_size; }
    QByteArrayView bytes() const { return {m_bytes.data(), m_size}; }

private:
    // Space for `n` more bytes after the line.
    char *room(qsizetype n)
    {
        if (m_size + n > qsizetype(m_bytes.size()))
            m_bytes.resize(size_t(std::max(m_size + n, 2 * qsizetype(m_bytes.size()))));
        return m_bytes.data() + m_size;
    }

    std::vector<char> m_bytes; // what is laid out: the first m_size bytes
    qsizetype m_size = 0;
};

// The amount fields of a print, formatted as formatAmount formats them, each value once:
// a payroll repeats its amounts (the same pay, allowances and rates), and formatting is
// the dear part of a line. At most kMaxKnown values are kept, so the memory of a print
// stays bounded; further values are formatted each time.
class PrintAmounts
{
public:
    static constexpr qsizetype kMaxKnown = 1 << 16;

    // The amount's text in the file's bytes, valid until the next call.
    QByteArrayView text(double value);

private:
    struct Known
    {
        quint64 bits = 0; // the value's
        quint8 size = 0;  // of the text; 0 for a free place
        char text[23];
    };
    qsizetype placeOf(quint64 bits) const;
    void grow();

    std::vector<Known> m_table; // open addressing, a power of two long
    qsizetype m_known = 0;
    QByteArray m_other; // a value not kept
};

// A plain-text file for the line printer, handed to the spooler once it is
// closed: lines of one byte per character in the Western single-byte code page
// (1252; a character it lacks becomes "?", a control character a blank), each
// ended by CR LF, with the in-line codes of PrintCodes. The file is created
// anew by open(), so it only ever holds the last printout. The lines are written
// as they come, a block of kBlock bytes at a time, so a long print needs no memory
// for the whole file; close(), which the destructor also calls, writes the last
// block, so the file is released on every path. After a failed write the further
// lines are dropped and close() reports the failure.
//
//     platform::PrintFile
//     file(platform::printFilePath(QStringLiteral("slip.prn"))); if
//     (!file.open()) ... file.errorString() ...
//     file.line(mdlTarvelo::PadText(title, 40, "L"));
//     file.line(heads, platform::PrintCodes::Bold);
//     file.rule();
//     file.empty();
//     if (!file.close()) ... file.errorString() ...
//
// Fields are laid out by the caller with mdlTarvelo::PadText or a PrintLine (amounts
// through printAmount or PrintAmounts), so a line's width is the sum of its fields;
// the codes are not counted in it.
class PrintFile
{
public:
    static constexpr int kWidth = 80; // columns of normal print; a rule's length
    static constexpr qsizetype kBlock = 256 * 1024;

    explicit PrintFile(const QString &path);
    ~PrintFile();
    PrintFile(const PrintFile &) = delete;
    PrintFile &operator=(const PrintFile &) = delete;

    // Creates the file anew, truncating an earlier printout; false when it cannot
    // be created.
    bool open();
    void line(const QString &text, PrintCodes codes = PrintCodes::None);
    void line(const PrintLine &text, PrintCodes codes = PrintCodes::None);
    void rule();  // 80 "-"
    void empty(); // a line without characters
    // Writes the last lines and closes the file; false when they could not all be
    // written. Closing twice does nothing the second time.
    bool close();

    QString path() const { return m_file.fileName(); }
    QString errorString() const { return m_error; }
    int lineCount() const { return m_lines; }

private:
    // Space for `n` more bytes in the block, which is written out first when full.
    char *room(qsizetype n)
    {
        if (m_used + n > qsizetype(m_block.size()))
            makeRoom(n);
        return m_block.data() + m_used;
    }
    void makeRoom(qsizetype n);
    void writeOut();

    QFile m_file;
    std::vector<char> m_block; // the lines not yet written: the first m_used bytes
    qsizetype m_used = 0;
    QString m_error;
    int m_lines = 0;
};

// The text of a line as the file holds it, without its line end.
QByteArray printBytes(const QString &text);

// An amount field's text: a number (blanks around it allowed) in the "0.00"
// format, any other text unchanged, so the column heads and labels standing in
// amount columns print as they are.
QString printAmount(const QString &text);
// The number an amount field shows in the "0.00" format, when the text is one.
std::optional<double> amountValue(QStringView text);

// Where a print file of the given name lives: the user's data folder of the
// program (created when missing), never the program's own folder, which need
// not be writable.
QString printFilePath(const QString &fileName);

} // namespace platform
