// What the windows that start an engine on a period's marks have in common: the payroll and the period, the
// policy and its file, the tab of variables, and the checks of "Aceptar".
#pragma once

#include "core/ui/procedure.h"
#include "shiftgen/start_check.h"

namespace qarv::shiftgen {

// The file dialog; a cancelled one answers the file in hand.
QString chooseInputFile(QWidget* parent, const QString& inHand);

class RunWindow : public core::Procedure {
public:
    using Procedure::Procedure;

protected:
    // For prepare(): the four variables that every such window has, with this window's defaults.
    void readVariables(const QString& campoCodigoId, const QString& bscEntSal);
    // For prepare(): takes up the payroll and the period that the shared variables name.
    void loadSelection();
    // After a period was found or chosen; an empty one when there is none.
    virtual void cargaPeriodo(const Cpr& cpr);

    // The pieces of layout(). The payroll's button is "?CallLookup:2", the period's "?CallLookup:3", the
    // policy's "?CallLookup" and the file's "?LookupFile".
    Item payrollField();
    Item periodField();
    Item rangeField();
    Item policyField();
    Item fileField();
    Item deleteOption(const QString& title);
    // The debug level, the pairing mode and the identification field.
    std::vector<Item> commonVariables();
    Item verifPlanoField();
    // The two tabs, the progress bar, and "?OkButton" and "?Close" after any other buttons.
    Item sheet(const Item& parameters, const ui::Tab& variables, std::vector<Item> buttons = {});

    virtual void validaAceptar() = 0;

    // Tells the user why "Aceptar" goes no further, and moves to the field.
    void refuse(const QString& text, const QString& caption, const QString& field);
    // The same, for the checks of a run.
    RefuseStart refusal();

    DateRange range;
    uint8_t debug = 0;
    Text<20> campCodigo;
    Text<4> verifPlano;
    Text<8> politica;
    // The row of that code; empty while there is none.
    Plt policy;

private:
    void followSelection();
};

}  // namespace qarv::shiftgen
