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

    QVariant data(int role) const override;
    void setData(int role, const QVariant& value) override;
    QTableWidgetItem* clone() const override;

    // Whether the cell's background is already this colour; cheaper than background().
    bool has_background(QRgb rgb) const { return has_background_ && background_ == rgb; }

private:
    QString text_;
    QString path_;
    // Cells start white, the colour of a row that is neither clicked nor confirmed.
    QRgb background_ = qRgb(255, 255, 255);
    bool has_path_ = false;
    bool has_background_ = true;
};

} // namespace quorlin
