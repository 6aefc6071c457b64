#pragma once
// "Alteração de Status": the reason and the observation of a party's status
// change, asked for in a modal dialog bound to a row of the status log
// (TCad_Cadastro_Status_Log). A new change can be left only with a reason
// that fits the new status and an observation of at least 15 characters;
// an existing row opened for editing (FEdicao 1) may be cancelled with Esc.
//
//     TfCad_MotivoInativar d(this);
//     d.FStatus = novoStatus;
//     d.Ligar(log->DataSource());
//     if (d.ShowModal() == nx::widgets::mrOk) ...

#include "platform/widgets/Form.h"

namespace nx::db {
class DataSource;
}
namespace nx::widgets {
class Button;
class DBButtonEdit;
class DBEdit;
class DBLabel;
class DBMemo;
} // namespace nx::widgets

class TfCad_MotivoInativar : public nx::widgets::Form {
    Q_OBJECT
public:
    explicit TfCad_MotivoInativar(QWidget *pPai = nullptr);

    // The new status whose reasons may be chosen (1 after creation).
    int FStatus = 1;
    // 1 while an existing row is edited, and after a successful "Ok".
    int FEdicao = 0;

    // Binds the controls to the log's data source, in the order the callers
    // bind them, and runs the form set-up.
    void Ligar(nx::db::DataSource *pFonte);

    // The reason picker (button or F5) and the check of a typed reason.
    void EscolherMotivo();
    void ValidarMotivoDigitado();
    // "Ok": true when the dialog closed.
    bool Confirmar();

    nx::widgets::DBEdit *Ed_StatusAnterior = nullptr;
    nx::widgets::DBEdit *Ed_StatusAtual = nullptr;
    nx::widgets::DBEdit *Ed_DataHora = nullptr;
    nx::widgets::DBButtonEdit *Ed_Motivo = nullptr;
    nx::widgets::DBLabel *Lbl_Motivo = nullptr;
    nx::widgets::DBMemo *Mm_Observacao = nullptr;
    nx::widgets::Button *Btn_Ok = nullptr;

private:
    QString FCaptionBase;
    nx::db::DataSource *FFonte = nullptr;
};
