#pragma once
// "Abrir Nova Tarefa Suporte": the support task a customer screen opens when
// a contracted service is added or cancelled. The observation starts with
// what the support team must do for the service; "Gravar [F10]" stores the
// task (department, optional responsible, contact, observation, subject
// and an optional attached file) and closes; "Cancelar [F9]" closes.

#include "platform/widgets/Form.h"

class QLineEdit;
class QPlainTextEdit;
class TCampoCodigo;
namespace nx::widgets {
class Button;
class ButtonEdit;
} // namespace nx::widgets

// The contracted services a task may be about (stored by position).
enum TServicosID : int {
    TServID_Replicacao,
    TServID_ECommerce,
    TServID_NolvexWeb,
    TServID_NolvexPonto,
    TServID_NolvexMobile,
    TServID_NolvexMobile_2,
    TServID_NolvexMobile_3
};

class TfOtr_AdicionarTarefaSuporte : public nx::widgets::Form {
    Q_OBJECT
public:
    explicit TfOtr_AdicionarTarefaSuporte(QWidget *pPai = nullptr);

    int FEmpresa = 0;
    int FGrupo = 0;
    int FTipoServico = -1;
    bool FAddNovo = true;
    int Empresa() const { return FEmpresa; }
    void setEmpresa(int v) { FEmpresa = v; }
    int Grupo() const { return FGrupo; }
    void setGrupo(int v) { FGrupo = v; }
    int TipoServico() const { return FTipoServico; }
    void setTipoServico(int v) { FTipoServico = v; }
    bool AddNovo() const { return FAddNovo; }
    void setAddNovo(bool v) { FAddNovo = v; }

    // The observation preset by service and direction.
    static QString ObservacaoInicial(int pTipoServico, bool pAddNovo);

    // Checks, stores the task and closes; the id of the task.
    int Gravar();
    void EscolherArquivo();

    // The file-open dialog of "Arquivo" (tests replace it): the chosen
    // path, empty when cancelled.
    static std::function<QString()> &DialogoArquivo();

    TCampoCodigo *Responsavel = nullptr, *Departamento = nullptr;
    QLineEdit *Ed_Contato = nullptr, *Ed_Assunto = nullptr;
    QPlainTextEdit *Mm_Observacao = nullptr;
    nx::widgets::ButtonEdit *BtnEd_Arquivo = nullptr;
    nx::widgets::Button *Btn_Gravar = nullptr, *Btn_Cancelar = nullptr;
};
