#pragma once
// A customer that changes its legal identity becomes a new registration:
// the copy takes the registration and its dependent records (billing and
// collection addresses, fiscal data, interests and the contract records the
// caller hands over), takes over the open business (receivables, fee
// billing batches and fee instalments), and retires the old customer with
// a logged status change. Everything happens in one transaction of the
// copy's own: other workstations see the old state or the finished copy.
//
//     auto copia = makeUnique<TOtr_CopiaInativaCliente>(banco);
//     copia->SetOrigem(cliente, faturamento, cobranca, fiscal, interesses, {{mensalidades, ...}});
//     copia->Preparar();                     // the new party, with the old billing address
//     copia->Destino()->Campo("ID") ...      // new code, document, names, address
//     copia->setJustificativa(texto);
//     const int novo = copia->Execute();
//
// TOtr_CopiaEndereco copies one address of a party onto another address
// record (saving is left to the caller).

#include "data/Base.h"

#include <QList>
#include <QStringList>

#include <functional>

class TBaseSistema;
class TCad_Cliente;
class TCad_CadastroEndereco;
class TCad_CadastroEnderecoFaturamento;
class TCad_CadastroEnderecoCobranca;
class TCad_CadastroFiscal;
class TCad_ClienteInteresse;
namespace nx::db {
class DataSet;
}

// A contract record of the customer to copy, with the maker of its copy
// (owned by the new party) and what the copy does with the old rows.
struct TDetalheCopia {
    enum TPapel { Outro, MensalidadeIndeterminada, Implantacao };
    TBaseSistema *Origem = nullptr;
    std::function<TBaseSistema *(QObject *pDono)> Novo;
    TPapel Papel = Outro;
};

class TOtr_CopiaInativaCliente : public TBase {
    Q_OBJECT
public:
    TOtr_CopiaInativaCliente(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    ~TOtr_CopiaInativaCliente() override;

    QString Justificativa() const { return FJustificativa; }
    void setJustificativa(const QString &pTexto) { FJustificativa = pTexto.left(300); }

    // The loaded sources; a missing one fails with TExceptionErroInterno
    // "<class> não intanciada em TfOtr_CopiaInativaCliente!".
    void SetOrigem(TCad_Cliente *pCliente, TCad_CadastroEnderecoFaturamento *pFaturamento,
                   TCad_CadastroEnderecoCobranca *pCobranca, TCad_CadastroFiscal *pFiscal,
                   TCad_ClienteInteresse *pInteresse, const QList<TDetalheCopia> &pContratos = {});
    // The new party in insert state with the old billing address to edit.
    void Preparar();
    // Copies, saves the new party, retires the old one; the new id. Any
    // error undoes everything and is raised as "Ocorreu o seguinte erro: ...".
    int Execute();
    // Cancels the new party when it is still being edited.
    void Cancelar();

    TCad_Cliente *Destino() const { return FDest_Cliente; }
    TCad_CadastroEnderecoFaturamento *DestinoFaturamento() const { return FDest_Faturamento; }
    TCad_Cliente *Origem() const { return FOrgm_Cliente; }

    // Copies the billing address rows (all but ID, REGST, FK_CADASTRO).
    static void SetDestEnd(TCad_CadastroEndereco *pOrigem, TCad_CadastroEndereco *pDestino);
    // The current row of pOrigem into that of pDestino: every field of the
    // same name whose upper-cased name is not excluded, without field rules.
    static void CopiaCampos(nx::db::DataSet *pOrigem, nx::db::DataSet *pDestino, const QStringList &pExcluir);

protected:
    void AfterConstruction() override;

private:
    void copiarLinhas(TBaseSistema *pOrigem, TBaseSistema *pDestino, const QStringList &pExcluir);
    void inativarOrigem(int pNovoID);

    QString FJustificativa;
    TCad_Cliente *FOrgm_Cliente = nullptr;
    TCad_CadastroEnderecoFaturamento *FOrgm_Faturamento = nullptr;
    TCad_CadastroEnderecoCobranca *FOrgm_Cobranca = nullptr;
    TCad_CadastroFiscal *FOrgm_Fiscal = nullptr;
    TCad_ClienteInteresse *FOrgm_Interesse = nullptr;
    QList<TDetalheCopia> FContratos;

    TCad_Cliente *FDest_Cliente = nullptr;
    TCad_CadastroEnderecoFaturamento *FDest_Faturamento = nullptr;
    TCad_CadastroEnderecoCobranca *FDest_Cobranca = nullptr;
    TCad_CadastroFiscal *FDest_Fiscal = nullptr;
    TCad_ClienteInteresse *FDest_Interesse = nullptr;
    QList<TBaseSistema *> FDest_Contratos;
};

class TOtr_CopiaEndereco : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    TCad_CadastroEndereco *Cad_EnderecoOrigem() const { return FOrigem; }
    TCad_CadastroEndereco *Cad_EnderecoDestino() const { return FDestino; }
    void setCad_EnderecoDestino(TCad_CadastroEndereco *p) { FDestino = p; }
    int EnderecoID = 0;

    // "Nenhum endereco foi selecionado para ser copiado !" without a row.
    void SetOrigem(TCad_CadastroEndereco *pOrigem);
    void Executar();

private:
    TCad_CadastroEndereco *FOrigem = nullptr;
    TCad_CadastroEndereco *FDestino = nullptr;
};
