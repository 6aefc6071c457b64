#pragma once
// "Copiar e Inativar Cliente": the new code, document, names and billing
// address of a customer that changed its legal identity, and the
// justification for retiring the old registration. "Executar" checks what
// the new registration needs, runs the copy and closes with the new id in
// FNovoID; "Cancelar" closes and drops the new registration.

#include "platform/widgets/Form.h"

#include <QList>

class QPlainTextEdit;
class TCad_Cliente;
class TCad_CadastroEnderecoFaturamento;
class TCad_CadastroEnderecoCobranca;
class TCad_CadastroFiscal;
class TCad_ClienteInteresse;
class TOtr_CopiaInativaCliente;
struct TDetalheCopia;
namespace nx::widgets {
class Button;
class DBComboBox;
class DBEdit;
} // namespace nx::widgets

class TfOtr_CopiaInativaCliente : public nx::widgets::Form {
    Q_OBJECT
public:
    TfOtr_CopiaInativaCliente(QWidget *aOwner, TCad_Cliente *pCliente, TCad_CadastroEnderecoFaturamento *pFaturamento,
                              TCad_CadastroEnderecoCobranca *pCobranca, TCad_CadastroFiscal *pFiscal,
                              TCad_ClienteInteresse *pInteresse, const QList<TDetalheCopia> &pContratos);
    ~TfOtr_CopiaInativaCliente() override;

    // The new party's id; 0 when nothing was done.
    int FNovoID = 0;
    TOtr_CopiaInativaCliente *FExecute = nullptr;

    // "Executar": the checks, the copy, the close. The new id.
    int Executar();
    void Cancelar();

    // Opens the dialog for a customer (loads it with the records the copy
    // takes); the new id, 0 when cancelled.
    static int CopiarInativar(QWidget *pPai, int pClienteID);

    nx::widgets::DBEdit *Ed_Codigo = nullptr, *Ed_CNPJ = nullptr, *Ed_IE = nullptr, *Ed_Razao = nullptr, *Ed_Fantasia = nullptr;
    nx::widgets::DBComboBox *Cmb_Pessoa = nullptr;
    nx::widgets::DBEdit *Ed_CEP = nullptr, *Ed_Logradouro = nullptr, *Ed_Numero = nullptr, *Ed_Complemento = nullptr,
                        *Ed_Bairro = nullptr, *Ed_Cidade = nullptr, *Ed_UF = nullptr;
    QPlainTextEdit *Mm_Justificativa = nullptr;
    nx::widgets::Button *Btn_Executar = nullptr, *Btn_Cancelar = nullptr;
};
