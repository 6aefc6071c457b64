#include "registry/customers/fOtr_AgendaClientes.h"

#include "common/Notificador.h"
#include "common/DadosGerais.h"
#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/DBGrid.h"
#include "registry/customers/Otr_Agenda.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/PF_Interface.h"
#include "ui/agenda/CustomEventEditor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TfOtr_AgendaClientes::TfOtr_AgendaClientes(QWidget *pPai) : nx::widgets::Form(pPai)
{
    setObjectName(QStringLiteral("fOtr_AgendaClientes"));
    setCaption(QStringLiteral("Agenda de Clientes"));
    FAgenda = new TOtr_Agenda(this);
    auto *corpo = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    const auto botao = [&](const QString &pCaption, const char *pNome) {
        auto *b = new nx::widgets::Button(pCaption, this);
        b->setObjectName(QLatin1String(pNome));
        barra->addWidget(b);
        return b;
    };
    Btn_Novo = botao(QStringLiteral("Novo Evento"), "Btn_Novo");
    Btn_Editar = botao(QStringLiteral("Abrir"), "Btn_Editar");
    Btn_Excluir = botao(QStringLiteral("Excluir"), "Btn_Excluir");
    Btn_Filtros = botao(QStringLiteral("Filtros"), "Btn_Filtros");
    Btn_LimparFiltros = botao(QStringLiteral("Limpar Pesquisa"), "Btn_LimparFiltros");
    barra->addStretch();
    corpo->addLayout(barra);
    Lbl_Filtros = new QLabel(this);
    Lbl_Filtros->setObjectName(QStringLiteral("Lbl_Filtros"));
    corpo->addWidget(Lbl_Filtros);
    DBGr_Agenda = new nx::widgets::DBGrid(this);
    DBGr_Agenda->setObjectName(QStringLiteral("DBGr_Agenda"));
    const struct {
        const char *Campo;
        const char *Titulo;
        int Largura;
    } colunas[] = {{"START_AGE", "Início", 130}, {"FINISH", "Fim", 130},         {"CAPTION", "Título", 260},
                   {"LKP_CADASTRO", "Cliente", 200}, {"LKP_TECNICO", "Funcionário", 160}, {"LOCATION", "Contato", 160},
                   {"LKP_CATEGORIA", "Categoria", 140}};
    for (const auto &c : colunas)
        DBGr_Agenda->AddColumn(QString::fromUtf8(c.Titulo), c.Largura).FieldName = QLatin1String(c.Campo);
    DBGr_Agenda->setDataSource(FAgenda->FDataSource);
    DBGr_Agenda->setReadOnly(true);
    corpo->addWidget(DBGr_Agenda, 1);

    Btn_Novo->OnClick = [this](QObject *) { TExcecaoAplicacao::Protegido(this, [this] { Novo(); })(); };
    Btn_Editar->OnClick = [this](QObject *) { TExcecaoAplicacao::Protegido(this, [this] { Editar(); })(); };
    Btn_Excluir->OnClick = [this](QObject *) { TExcecaoAplicacao::Protegido(this, [this] { Excluir(); })(); };
    Btn_Filtros->OnClick = [this](QObject *) { TExcecaoAplicacao::Protegido(this, [this] { Atualizar(true); })(); };
    Btn_LimparFiltros->OnClick = [this](QObject *) {
        TExcecaoAplicacao::Protegido(this, [this] {
            FAgenda->LimpaFiltros();
            Atualizar();
        })();
    };
    connect(DBGr_Agenda, &QAbstractItemView::doubleClicked, this,
            [this] { TExcecaoAplicacao::Protegido(this, [this] { Editar(); })(); });
    TPF_Interface::SetupInterface(this);
    Atualizar();
}

bool TfOtr_AgendaClientes::Atualizar(bool pAbreFiltros)
{
    const int empresa = DadosGerais ? DadosGerais->EmpresaID() : 0;
    const int funcionario = DadosGerais ? DadosGerais->UsuarioAtual().FuncionarioInt : 0;
    if (!FAgenda->Pesquisar(empresa, funcionario, 0, pAbreFiltros))
        return false;
    Lbl_Filtros->setText(FAgenda->FDescricaoFiltros);
    return true;
}

int TfOtr_AgendaClientes::EventoAtual() const
{
    nx::db::DataSet *d = FAgenda->FDataSource->DataSet();
    if (!d || d->RecordCount() == 0)
        return 0;
    return d->FieldByName(QStringLiteral("ID"))->AsInteger();
}

bool TfOtr_AgendaClientes::editar(TAgendaEvento pEvento)
{
    TfCustomEventEditor editor(pEvento, this);
    editor.OnGravar = [this](TAgendaEvento &e) { FAgenda->Gravar(e); };
    editor.OnExcluir = [this](const TAgendaEvento &e) { FAgenda->Excluir(e.ID); };
    return editor.exec() == QDialog::Accepted;
}

bool TfOtr_AgendaClientes::Novo()
{
    TAgendaEvento e = FAgenda->NovoEvento();
    e.FK_FUNCIONARIO = DadosGerais && DadosGerais->UsuarioAtual().FuncionarioInt != 0
                           ? QVariant(DadosGerais->UsuarioAtual().FuncionarioInt)
                           : QVariant();
    return editar(e);
}

bool TfOtr_AgendaClientes::Editar()
{
    const int id = EventoAtual();
    return id != 0 && editar(TAgendaRegras::Carregar(id));
}

bool TfOtr_AgendaClientes::Excluir()
{
    const int id = EventoAtual();
    if (id == 0 || !TNotificador::Confirmacao(QStringLiteral("Deseja excluir o evento?"), false))
        return false;
    FAgenda->Excluir(id);
    return true;
}
