#pragma once
// A registration form as the screens build them, over a small business
// object with Incluir/Editar/Gravar/Cancelar on a memory dataset (the
// business-object base of the data layer takes its place later).

#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Form.h"
#include "ui/PF_Interface.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

class TCliente : public QObject, public IPF_DadosPendentes {
    Q_OBJECT
public:
    explicit TCliente(QObject *AOwner) : QObject(AOwner), FDtSet(new nx::db::DataSet(this))
    {
        FDtSet->FieldDefs().Add("ID", nx::db::ftInteger);
        FDtSet->FieldDefs().Add("NOME", nx::db::ftString, 40);
        FDtSet->FieldDefs().Add("LIMITE", nx::db::ftCurrency);
        FDtSet->FieldDefs().Add("NASCIMENTO", nx::db::ftDate);
        FDtSet->CreateDataSet();
        FDtSet->FieldByName("LIMITE")->setDisplayFormat(",0.00");
        FDtSet->FieldByName("NASCIMENTO")->setEditMask("99/99/9999;1; ");
        FDtSet->FieldByName("NOME")->setRequired(true);
        FDtSet->Append();
        FDtSet->FieldByName("ID")->setAsInteger(1);
        FDtSet->FieldByName("NOME")->setAsString("Ana");
        FDtSet->FieldByName("LIMITE")->setAsFloat(1500.5);
        FDtSet->Post();
        FDtSet->Append();
        FDtSet->FieldByName("ID")->setAsInteger(2);
        FDtSet->FieldByName("NOME")->setAsString("Bruno");
        FDtSet->FieldByName("LIMITE")->setAsFloat(20);
        FDtSet->Post();
        FDtSet->First();
        FDtSet->CommitUpdates();
    }
    nx::db::DataSet *DataSet() const { return FDtSet; }
    bool EmEdicao() const { return FDtSet->State() == nx::db::dsEdit || FDtSet->State() == nx::db::dsInsert; }
    void Incluir()
    {
        FDtSet->Append();
        FDtSet->FieldByName("ID")->setAsInteger(++FUltimoId);
    }
    void Editar() { FDtSet->Edit(); }
    void Gravar()
    {
        FDtSet->Post();
        ++Gravacoes;
    }
    void Cancelar() { FDtSet->Cancel(); }
    bool PossuiAlteracoesPendentes() const override { return EmEdicao() && FDtSet->Modified(); }
    void DescartarAlteracoes() override
    {
        Cancelar();
        ++Descartes;
    }
    int Gravacoes = 0;
    int Descartes = 0;

private:
    nx::db::DataSet *FDtSet;
    int FUltimoId = 2;
};

class TfCad_Exemplo : public nx::widgets::Form {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfCad_Exemplo(QWidget *AOwner = nullptr) : nx::widgets::Form(AOwner)
    {
        ++Construcoes;
        setName("fCad_Exemplo");
        setCaption("Cadastro de Exemplo");
        resize(640, 420);
        FCliente = new TCliente(this);
        DtSrc = new nx::db::DataSource(FCliente->DataSet(), this);
        auto *layout = new QVBoxLayout(this);
        Pnl_Botoes = new nx::widgets::Panel(this);
        Pnl_Botoes->setObjectName("Pnl_Botoes");
        nx::widgets::setTag(Pnl_Botoes, 1);
        auto *botoes = new QHBoxLayout(Pnl_Botoes);
        Btn_Novo = botao("Btn_Novo", "Novo [F2]", 2);
        Btn_Editar = botao("Btn_Editar", "Editar [F3]", 0);
        Btn_Gravar = botao("Btn_Gravar", "Gravar [F10]", 2);
        Btn_Cancelar = botao("Btn_Cancelar", "Cancelar [F9]", 0);
        for (QPushButton *b : {Btn_Novo, Btn_Editar, Btn_Gravar, Btn_Cancelar})
            botoes->addWidget(b);
        layout->addWidget(Pnl_Botoes);
        auto *campos = new QGridLayout();
        Lbl_Nome = new nx::widgets::Label("Nome", this);
        Lbl_Nome->setObjectName("Lbl_Nome");
        nx::widgets::setTag(Lbl_Nome, 12);
        Edt_Nome = new nx::widgets::DBEdit(this);
        Edt_Nome->setObjectName("Edt_Nome");
        Edt_Limite = new nx::widgets::DBEdit(this);
        Edt_Limite->setObjectName("Edt_Limite");
        Edt_Nascimento = new nx::widgets::DBEdit(this);
        Edt_Nascimento->setObjectName("Edt_Nascimento");
        campos->addWidget(Lbl_Nome, 0, 0);
        campos->addWidget(Edt_Nome, 0, 1);
        campos->addWidget(new nx::widgets::Label("Limite", this), 1, 0);
        campos->addWidget(Edt_Limite, 1, 1);
        campos->addWidget(new nx::widgets::Label("Nascimento", this), 2, 0);
        campos->addWidget(Edt_Nascimento, 2, 1);
        layout->addLayout(campos);
        Grd_Clientes = new nx::widgets::DBGrid(this);
        Grd_Clientes->setObjectName("Grd_Clientes");
        Grd_Clientes->AddColumn("Código", 60);
        Grd_Clientes->AddColumn("Nome", 200);
        Grd_Clientes->AddColumn("Limite", 100);
        layout->addWidget(Grd_Clientes);

        TPF_Interface::SetupInterface(this);
        TPF_Interface::SetField(DtSrc, {"NOME"}, Edt_Nome);
        TPF_Interface::SetField(DtSrc, {"LIMITE"}, Edt_Limite);
        TPF_Interface::SetField(DtSrc, {"NASCIMENTO"}, Edt_Nascimento);
        TPF_Interface::SetField(DtSrc, {"ID", "NOME", "LIMITE"}, Grd_Clientes);
        OnKeyDown = [this](QObject *sender, int &key, Qt::KeyboardModifiers shift) {
            TPF_Interface::KeyDown(sender, key, shift, Btn_Novo, Btn_Editar, nullptr, Btn_Gravar, Btn_Cancelar);
        };
        connect(Btn_Novo, &QPushButton::clicked, this, [this] {
            FCliente->Incluir();
            Edt_Nome->setFocus();
        });
        connect(Btn_Editar, &QPushButton::clicked, this, [this] { FCliente->Editar(); });
        connect(Btn_Gravar, &QPushButton::clicked, this, [this] { FCliente->Gravar(); });
        connect(Btn_Cancelar, &QPushButton::clicked, this, [this] { FCliente->Cancelar(); });
    }

    QPushButton *botao(const char *nome, const char *texto, int tag)
    {
        auto *b = new QPushButton(QString::fromUtf8(texto), Pnl_Botoes);
        b->setObjectName(nome);
        nx::widgets::setTag(b, tag);
        return b;
    }

    static inline int Construcoes = 0;
    TCliente *FCliente;
    nx::db::DataSource *DtSrc;
    nx::widgets::Panel *Pnl_Botoes;
    QPushButton *Btn_Novo, *Btn_Editar, *Btn_Gravar, *Btn_Cancelar;
    nx::widgets::Label *Lbl_Nome;
    nx::widgets::DBEdit *Edt_Nome, *Edt_Limite, *Edt_Nascimento;
    nx::widgets::DBGrid *Grd_Clientes;
};
