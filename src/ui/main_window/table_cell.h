#pragma once

#include <QTableWidgetItem>

namespace quorlin {

// A table cell that keeps its text, its path and its background in plain
// members instead of a list of variants per role, so a table of a hundred
// thousand rows stays small. Other roles fall back to the stock storage.
class TableCell : public QTableWidgetItem {
public:
    explicit TableCell(const QString& text);
    TableCell(const QString& text, const QString& path);

    // The item as a TableCell, or null when it is another kind of item; a
    // type test, cheaper than a dynamic cast on every cell of a pass.
    static TableCell* of(QTableWidgetItem* item)
    {
        return item && item->type() == UserType ? static_cast<TableCell*>(item) : nullptr;
    }

    QVariant data(int role) const override;
    void setData(int role, const QVariant& value) override;
    QTableWidgetItem* clone() const override;

    // Whether the cell's background is already this colour; cheaper than background().
    bool has_background(QRgb rgb) const { return has_background_ && background_ == rgb; }
    // Sets the background without telling the model; whoever changes many
    // cells this way repaints the view once. False when it was that colour.
    bool set_background_quietly(QRgb rgb);

    // How a new-name cell marks a changed name.
    enum class Marking { None, Changed, SelectedChanged };
    // The new-name cell's text and marking, without a background as a
    // fresh cell, and without telling the model (see above). False when
    // nothing changed.
    bool set_preview_quietly(const QString& text, Marking marking);

private:
    QString text_;
    QString path_;
    // Cells start white, the colour of a row that is neither clicked nor confirmed.
    QRgb background_ = qRgb(255, 255, 255);
    bool has_path_ = false;
    bool has_background_ = true;
    Marking marking_ = Marking::None;
};

} // namespace quorlin
