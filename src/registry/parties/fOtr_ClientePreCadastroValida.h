#pragma once
// The approval check of a customer still in pre-registration, before it is
// used in a movement: the dialog "Cliente Não Aprovado ou em Pré-Cadastro!"
// shows the customer's name, approval status (the stored number) and credit
// limit, and offers "Cancelar Pedido" (orders only), "Voltar" and
// "Continuar". Continuing needs the permission
// FuncAprovacaoClienteIncluirClienteBloqueadoNoMovim.

#include "ui/dialogs/ModalEscurecer.h"

class TCad_Cliente;
namespace nx::widgets {
class Button;
class DBLabel;
} // namespace nx::widgets

enum T_TipoResult : int { TTpRs_Continuar = 0, TTpRs_Voltar = 1, TTpRs_Cancelar = 2 };

class TfOtr_ClientePreCadastroValida : public TModal {
    Q_OBJECT
public:
    enum : int { ResultadoContinuar = 1, ResultadoCancelar = 2, ResultadoVoltar = 8 };

    explicit TfOtr_ClientePreCadastroValida(QWidget *pOwner = nullptr);

    TCad_Cliente *Cliente() const { return FCliente; }
    void Continuar();

    nx::widgets::DBLabel *DBLbl_Cliente = nullptr;
    nx::widgets::DBLabel *DBLbl_StatusAprovacao = nullptr;
    nx::widgets::DBLabel *DBLbl_LimiteCredito = nullptr;
    nx::widgets::Button *Btn_CancelarPedido = nullptr;
    nx::widgets::Button *Btn_Voltar = nullptr;
    nx::widgets::Button *Btn_Continuar = nullptr;

private:
    TCad_Cliente *FCliente = nullptr;
};

class T_ClientePreCadastroValida {
public:
    T_ClientePreCadastroValida() = delete;

    // pDias is accepted and has no effect.
    static T_TipoResult ExecutePedido(int pCliente, int pDias);
    static bool ExecuteNota(int pCliente, int pDias);
    static bool ExecuteConta(int pCliente, int pDias);

private:
    static int Executar(int pCliente, bool pPedido);
};
