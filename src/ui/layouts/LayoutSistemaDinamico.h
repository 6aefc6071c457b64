#pragma once
// The extra fields of a record ("campos adicionais") as input controls: one
// row per field definition of a TBaseSistemaDinamica, a caption and one to
// four controls bound to the object's dataset, in one column after the
// widest caption and sized by the definition. Lookup fields open their
// lookup; file and image fields have "Anexar", "Baixar" and "Excluir";
// with layout editing, two glyph buttons add a field and edit the layout.

#include <QString>

#include <functional>

class QObject;
class QWidget;
class TBaseSistemaDinamica;
class TConfigDinamica;

class TLayoutSistemaDinamico {
public:
    TLayoutSistemaDinamico() = delete;
    using TNotifyEvent = std::function<void(QObject *Sender)>;

    static void MontarLayout(QWidget *pHolder, TBaseSistemaDinamica *pBaseDinamica, bool pResizeHolder,
                             TNotifyEvent pNovoAdicionalClick);
    // The restaurant forms' variant: other names, tags and row heights, no
    // editing buttons.
    static void MontarLayoutGourmet(QWidget *pHolder, TBaseSistemaDinamica *pBaseDinamica, bool pResizeHolder);
    static void HabilitaCampos(QWidget *pHolder, bool pEnabled);

    // The button actions of a row (the sender is the row's control).
    static void LookupClick(QObject *Sender);
    static void AnexarClick(QObject *Sender);
    static void BaixarClick(QObject *Sender);
    static void ExcluirClick(QObject *Sender);

    // The lookup of a lookup field: the chosen record's id as text ("" or
    // "0": none). The dynamic reports' lookup dialog answers it.
    static std::function<QString(const TConfigDinamica &pConfig)> &ConsultarLookup();
    // File dialogs (tests replace them): the file to attach for a filter,
    // the file to save for a suggested name and filter ("" cancels).
    static std::function<QString(const QString &pFiltro)> &PerguntarArquivo();
    static std::function<QString(const QString &pSugestao, const QString &pFiltro)> &PerguntarDestino();

    // The definition behind a control built here (null for others).
    static TConfigDinamica *ConfigDe(QObject *pControl);
};
