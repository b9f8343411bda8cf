// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grid control of the aid windows: paints the cells of an AidGrid exactly as the model's
// styles say and forwards every key, click and edit to the model. A one-line cell editor is
// always open on the cursor cell; the view scrolls by whole rows and columns so that the cursor
// cell stays in sight.

#include "aids/AidGrid.h"

#include <QWidget>

class QKeyEvent;
class QLineEdit;

namespace numerilo {

class AidGridView : public QWidget {
    Q_OBJECT
public:
    explicit AidGridView(QWidget* parent = nullptr);

    // Shows model (not owned; it must outlive the view or be replaced first) and places the
    // editor on its cursor cell. nullptr shows an empty control.
    void setModel(AidGrid* model);
    AidGrid* model() const { return model_; }
    QLineEdit* editor() const { return editor_; }

    // The cell's rectangle in the control, without its grid lines; empty when scrolled away.
    QRect cellRect(int col, int row) const;
    // The cell under a point of the control, or (-1, -1).
    QPoint cellAt(const QPoint& pos) const;
    // "Zeile 2, Spalte 3" for the cursor cell, counted from 1; empty without a model.
    QString cursorPlace() const;
    // The cursor cell's place and text, "Zeile 2, Spalte 3: 7" ("leer" for an empty cell).
    QString cursorDescription() const;

    int topRow() const { return topRow_; }
    int leftCol() const { return leftCol_; }

    // Colour of the 1-pixel grid lines to the right of and below every cell.
    static constexpr QRgb kGridLineColor = qRgb(192, 192, 192);

signals:
    // After every key, click or edit handed to the model.
    void changed();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Hands one key to the model; true when the key is consumed, false when the cell editor
    // should see it too.
    bool forwardKey(QKeyEvent* event);
    // Hands a text the child edited in the cell editor (a paste, say) to the model.
    void takeEditorText(const QString& text);
    // Scrolls to the cursor, moves the editor onto it with the cell's text and repaints.
    void refresh(bool selectText);
    // Gives the cell editor the cursor cell's fill and frame.
    void showCursorLook();

    AidGrid* model_ = nullptr;
    QLineEdit* editor_ = nullptr;
    int topRow_ = 0;
    int leftCol_ = 0;
    bool forwarding_ = false;
};

} // namespace numerilo
