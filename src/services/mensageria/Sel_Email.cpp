#include "services/mensageria/Sel_Email.h"

#include "services/consulta/PesquisaServicos.h"

#include "common/Exceptions.h"
#include "common/Notificador.h"
#include "data/AbsDataBase.h"
#include "data/AbsTransaction.h"
#include "platform/db/Field.h"
#include "platform/widgets/DBGrid.h"
#include "services/mail/EMail.h"
#include "services/mail/forms/fOtr_EMailSend.h"
#include "services/mensageria/fOtr_EditorHtml.h"
#include "ui/PF_Mensagem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

TSel_Email::TSel_Email(QObject *AOwner, TAbsDataBase *pBase) : TBaseSelecao(AOwner, pBase)
{
    DtSet()->FieldDefs().Add(QStringLiteral("ID"), nx::db::ftInteger);
    DtSet()->FieldDefs().Add(QStringLiteral("FANTASIA"), nx::db::ftString, 80);
    DtSet()->FieldDefs().Add(QStringLiteral("E_MAIL"), nx::db::ftString, 50);
    EnviarMensagem = [](const TEMailConfig &pConta, const TMensagem &pMensagem) {
        T_EMail::Enviar(pConta, {pMensagem}, true);
    };
    LimpaFiltro();
}

void TSel_Email::LimpaFiltro()
{
    FClientes = FFuncionarios = FVendedores = FFornecedores = FContabilidade = FDespachanteAduaneiro = FECommerce = false;
    FStatus = 255;
    FFuncao = 0;
    FDepartamento = 0;
}

QString TSel_Email::RetornaFiltro()
{
    QStringList tipos;
    const std::pair<bool, const char *> kinds[] = {
        {FClientes, "(cad.CHK_CLIENTE = 'S')"},
        {FFuncionarios, "(cad.CHK_FUNCIONARIO = 'S')"},
        {FVendedores, "(cad.CHK_VENDEDOR = 'S')"},
        {FFornecedores, "(cad.CHK_FORNECEDOR = 'S')"},
        {FContabilidade, "(cad.CHK_CONTABILIDADE = 'S')"},
        {FDespachanteAduaneiro, "(cad.CHK_DESPACHANTE_ADUANEIRO = 'S')"},
        {FECommerce, "(cad.CHK_ECOMMERCE = 'S')"},
    };
    for (const auto &[marcado, condicao] : kinds)
        if (marcado)
            tipos << QLatin1String(condicao);
    QStringList filtro;
    if (!tipos.isEmpty())
        filtro << QLatin1Char('(') + tipos.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    filtro << QStringLiteral("(cad.E_MAIL IS NOT NULL AND cad.E_MAIL <> '')");
    if (FStatus == 1 || FStatus == 2)
        filtro << QStringLiteral("(cad.STATUS = %1)").arg(FStatus);
    if (FFuncao != 0)
        filtro << QStringLiteral("(fun.FK_FUNCAO = %1)").arg(FFuncao);
    if (FDepartamento != 0)
        filtro << QStringLiteral("(fun.FK_DEPARTAMENTO = %1)").arg(FDepartamento);
    return filtro.join(QStringLiteral(" and "));
}

QString TSel_Email::RetornaSQL()
{
    return QStringLiteral("SELECT\r  cad.ID,\r  cad.FANTASIA,\r  cad.E_MAIL\rFROM CADASTRO cad\rLEFT JOIN "
                          "CADASTRO_FUNCIONARIO  fun ON cad.ID = fun.FK_CADASTRO\rWHERE ")
           + RetornaFiltro() + QStringLiteral("\rorder by Cad.FANTASIA");
}

QStringList TSel_Email::Enviar(const TEMailConfig &pConta, const QString &pAssunto, const QString &pHtml,
                               const QStringList &pAnexos)
{
    QStringList falhas;
    TEMailConfig conta = pConta;
    conta.Formato = EmailFor_HTML;
    TDtSetTemp *d = DtSet();
    const nx::db::DisabledControlsGuard suspensa(*d);
    for (d->First(); !d->Eof(); d->Next()) {
        if (!d->FieldByName(CampoSelecionado)->AsBoolean())
            continue;
        const QString email = d->FieldByName(QStringLiteral("E_MAIL"))->AsString();
        TMensagem m;
        m.Assunto = pAssunto;
        m.Mensagem = pHtml;
        m.Destinatario = {email};
        for (const QString &a : pAnexos)
            if (!a.trimmed().isEmpty())
                m.Anexos << a.trimmed();
        try {
            EnviarMensagem(conta, m);
        } catch (const std::exception &) {
            falhas << email;
        }
    }
    return falhas;
}

// ---- form

TfSel_Email::TfSel_Email(QWidget *pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("fSel_Email"));
    setWindowTitle(QStringLiteral("Envio de E-Mails"));
    Selecao = make<TSel_Email>(this);
    auto *v = new QVBoxLayout(this);
    PgCtrl = new QTabWidget(this);
    v->addWidget(PgCtrl);

    auto *pesquisa = new QWidget(PgCtrl);
    auto *pv = new QVBoxLayout(pesquisa);
    auto *grupo = new QGroupBox(pesquisa);
    grupo->setObjectName(QStringLiteral("CkGrp_Pesquisa"));
    auto *gl = new QGridLayout(grupo);
    const QStringList tipos = {QStringLiteral("Clientes"),       QStringLiteral("Funcionários"),
                               QStringLiteral("Vendedores"),     QStringLiteral("Fornecedores"),
                               QStringLiteral("Contabilidades"), QStringLiteral("Despachantes Aduaneiros"),
                               QStringLiteral("Clientes (E-Commerce)")};
    for (int i = 0; i < tipos.size(); ++i) {
        auto *c = new QCheckBox(tipos[i], grupo);
        c->setObjectName(QStringLiteral("CkBox_Tipo%1").arg(i));
        gl->addWidget(c, i / 4, i % 4);
        CkGrp_Pesquisa << c;
        connect(c, &QCheckBox::toggled, this, [this] { atualizarFuncionarios(); });
    }
    pv->addWidget(grupo);
    auto *filtros = new QHBoxLayout;
    filtros->addWidget(new QLabel(QStringLiteral("Status:"), pesquisa));
    CmbBox_Status = new QComboBox(pesquisa);
    CmbBox_Status->setObjectName(QStringLiteral("CmbBox_Status"));
    CmbBox_Status->addItems({QStringLiteral("Ativos"), QStringLiteral("Inativos"), QStringLiteral("Todos")});
    filtros->addWidget(CmbBox_Status);
    const auto digitos = [this](QLineEdit *e) {
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), e));
    };
    filtros->addWidget(new QLabel(QStringLiteral("Função:"), pesquisa));
    BtnEd_Funcao = new QLineEdit(pesquisa);
    BtnEd_Funcao->setObjectName(QStringLiteral("BtnEd_Funcao"));
    digitos(BtnEd_Funcao);
    Lbl_Funcao = new QLabel(pesquisa);
    filtros->addWidget(BtnEd_Funcao);
    filtros->addWidget(Lbl_Funcao);
    filtros->addWidget(new QLabel(QStringLiteral("Depto.:"), pesquisa));
    BtnEd_Departamento = new QLineEdit(pesquisa);
    BtnEd_Departamento->setObjectName(QStringLiteral("BtnEd_Departamento"));
    digitos(BtnEd_Departamento);
    Lbl_Departamento = new QLabel(pesquisa);
    filtros->addWidget(BtnEd_Departamento);
    filtros->addWidget(Lbl_Departamento);
    Btn_Pesquisar = new QPushButton(QStringLiteral("Pesquisar"), pesquisa);
    Btn_Pesquisar->setObjectName(QStringLiteral("Btn_Pesquisar"));
    filtros->addWidget(Btn_Pesquisar);
    pv->addLayout(filtros);
    Grd_Email = new nx::widgets::DBGrid(pesquisa);
    Grd_Email->setObjectName(QStringLiteral("Grd_Email"));
    Grd_Email->setDataSource(Selecao->DataSource());
    for (const auto &[campo, titulo, largura] : {std::tuple{"ID", "Código", 60}, std::tuple{"FANTASIA", "Nome", 250},
                                                 std::tuple{"E_MAIL", "E-Mail", 250}}) {
        nx::widgets::Column &c = Grd_Email->AddColumn(QString::fromUtf8(titulo), largura);
        c.FieldName = QLatin1String(campo);
    }
    Grd_Email->RefreshColumns();
    pv->addWidget(Grd_Email, 1);
    auto *marcas = new QHBoxLayout;
    auto *todos = new QPushButton(QStringLiteral("Selecionado"), pesquisa);
    auto *nenhum = new QPushButton(QStringLiteral("Nao Selecionado"), pesquisa);
    marcas->addWidget(todos);
    marcas->addWidget(nenhum);
    marcas->addStretch();
    pv->addLayout(marcas);
    PgCtrl->addTab(pesquisa, QStringLiteral("Pesquisa"));

    auto *envio = new QWidget(PgCtrl);
    auto *ev = new QVBoxLayout(envio);
    auto *de = new QHBoxLayout;
    de->addWidget(new QLabel(QStringLiteral("De:"), envio));
    BtnEd_EMailDe = new QLineEdit(envio);
    BtnEd_EMailDe->setObjectName(QStringLiteral("BtnEd_EMailDe"));
    digitos(BtnEd_EMailDe);
    auto *escolher = new QPushButton(QStringLiteral("..."), envio);
    Lbl_EMailDe = new QLabel(envio);
    de->addWidget(BtnEd_EMailDe);
    de->addWidget(escolher);
    de->addWidget(Lbl_EMailDe, 1);
    ev->addLayout(de);
    auto *assunto = new QHBoxLayout;
    assunto->addWidget(new QLabel(QStringLiteral("Assunto:"), envio));
    Edt_Assunto = new QLineEdit(envio);
    Edt_Assunto->setObjectName(QStringLiteral("Edt_Assunto"));
    assunto->addWidget(Edt_Assunto);
    ev->addLayout(assunto);
    ev->addWidget(new QLabel(QStringLiteral("Mensagem:"), envio));
    EditorHtml = new TfOtr_EditorHtml(envio);
    EditorHtml->SpdBtn_Imagem->setVisible(false);
    ev->addWidget(EditorHtml, 2);
    Mm_DescricaoCompleta = new QPlainTextEdit(envio);
    Mm_DescricaoCompleta->setObjectName(QStringLiteral("Mm_DescricaoCompleta"));
    auto *fonte = new QHBoxLayout;
    auto *codigo = new QPushButton(QStringLiteral("Código Fonte"), envio);
    auto *carregar = new QPushButton(QStringLiteral("Carregar Código Fonte"), envio);
    fonte->addWidget(codigo);
    fonte->addWidget(carregar);
    fonte->addStretch();
    ev->addLayout(fonte);
    ev->addWidget(Mm_DescricaoCompleta, 1);
    ev->addWidget(new QLabel(QStringLiteral("Anexos:"), envio));
    Mm_Anexo = new QPlainTextEdit(envio);
    Mm_Anexo->setObjectName(QStringLiteral("Mm_Anexo"));
    ev->addWidget(Mm_Anexo);
    auto *anexos = new QHBoxLayout;
    auto *adicionar = new QPushButton(QStringLiteral("Adicionar"), envio);
    auto *excluir = new QPushButton(QStringLiteral("Excluir"), envio);
    excluir->setObjectName(QStringLiteral("Btn_ExcluirAnexos"));
    Btn_Enviar = new QPushButton(QStringLiteral("Enviar"), envio);
    Btn_Enviar->setObjectName(QStringLiteral("Btn_Enviar"));
    anexos->addWidget(adicionar);
    anexos->addWidget(excluir);
    anexos->addStretch();
    anexos->addWidget(Btn_Enviar);
    ev->addLayout(anexos);
    PgCtrl->addTab(envio, QStringLiteral("Enviar"));

    const auto protegido = [this](std::function<void()> f) {
        return [this, f] {
            try {
                f();
            } catch (const std::exception &e) {
                TPF_Mensagem::Aviso(QString::fromUtf8(e.what()), this);
            }
        };
    };
    connect(Btn_Pesquisar, &QPushButton::clicked, this, protegido([this] { Pesquisar(); }));
    connect(Btn_Enviar, &QPushButton::clicked, this, protegido([this] { Enviar(); }));
    connect(todos, &QPushButton::clicked, this, [this] { Selecao->MarcaDesmarcaTodos(true); });
    connect(nenhum, &QPushButton::clicked, this, [this] { Selecao->MarcaDesmarcaTodos(false); });
    connect(Grd_Email, &QAbstractItemView::clicked, this, [this] { Selecao->MarcaDesmarca(); });
    connect(codigo, &QPushButton::clicked, this,
            [this] { Mm_DescricaoCompleta->setPlainText(EditorHtml->GetCodigoFonte()); });
    connect(carregar, &QPushButton::clicked, this,
            [this] { EditorHtml->SetCodigoFonte(Mm_DescricaoCompleta->toPlainText()); });
    connect(adicionar, &QPushButton::clicked, this,
            [this] { AdicionarAnexo(QFileDialog::getOpenFileName(this, QStringLiteral("Anexo"))); });
    connect(excluir, &QPushButton::clicked, this, [this] { Mm_Anexo->clear(); });
    connect(escolher, &QPushButton::clicked, this, protegido([this] {
                const int id = TOtr_EMailSendClass::PesquisaEMail();
                if (id != 0)
                    BtnEd_EMailDe->setText(QString::number(id));
                descricao(BtnEd_EMailDe, Lbl_EMailDe, QStringLiteral("EMAIL"), QStringLiteral("NOME"));
            }));
    // F5 (and each edit's search button) opens its lookup; a chosen code
    // goes into the edit, which shows its description, and the focus moves on.
    const auto escolhido = [this](QLineEdit *pEdit) {
        return [this, pEdit](int pCodigo) {
            pEdit->setText(QString::number(pCodigo));
            Q_EMIT pEdit->editingFinished();
            pEdit->setFocus();
            focusNextChild();
        };
    };
    TEditConsulta::Ligar(BtnEd_EMailDe, &TOtr_EMailSendClass::PesquisaEMail, escolhido(BtnEd_EMailDe));
    TEditConsulta::Ligar(
        BtnEd_Funcao, [] { return TPesquisaServicos::ExecutarPorNome(QStringLiteral("TPF_Consulta.Funcao")); },
        escolhido(BtnEd_Funcao));
    TEditConsulta::Ligar(
        BtnEd_Departamento,
        [] { return TPesquisaServicos::ExecutarPorNome(QStringLiteral("TPF_ConsultaComum.Departamento")); },
        escolhido(BtnEd_Departamento));
    connect(BtnEd_EMailDe, &QLineEdit::editingFinished, this,
            [this] { descricao(BtnEd_EMailDe, Lbl_EMailDe, QStringLiteral("EMAIL"), QStringLiteral("NOME")); });
    connect(BtnEd_Funcao, &QLineEdit::editingFinished, this,
            [this] { descricao(BtnEd_Funcao, Lbl_Funcao, QStringLiteral("CADASTRO_FUNCAO"), QStringLiteral("DESCRICAO")); });
    connect(BtnEd_Departamento, &QLineEdit::editingFinished, this, [this] {
        descricao(BtnEd_Departamento, Lbl_Departamento, QStringLiteral("CADASTRO_DEPARTAMENTO"), QStringLiteral("DESCRICAO"));
    });
    atualizarFuncionarios();
    resize(900, 650);
}

void TfSel_Email::atualizarFuncionarios()
{
    const bool habilitar = CkGrp_Pesquisa[1]->isChecked() || CkGrp_Pesquisa[2]->isChecked();
    for (QLineEdit *e : {BtnEd_Funcao, BtnEd_Departamento}) {
        if (!habilitar)
            e->clear();
        e->setEnabled(habilitar);
    }
    for (QLabel *l : {Lbl_Funcao, Lbl_Departamento}) {
        if (!habilitar)
            l->clear();
        l->setEnabled(habilitar);
    }
}

void TfSel_Email::descricao(QLineEdit *pEdit, QLabel *pLabel, const QString &pTabela, const QString &pCampo)
{
    if (pEdit->text().trimmed().isEmpty()) {
        pLabel->clear();
        return;
    }
    const QVariant v = Selecao->Transaction()->AbsDataBase()->GetLookup(pEdit->text().toInt(), QStringLiteral("ID"),
                                                                         pTabela, pCampo, {}, nullptr, false);
    if (v.isNull()) {
        pEdit->clear();
        pLabel->clear();
    } else {
        pLabel->setText(v.toString());
    }
}

void TfSel_Email::Pesquisar()
{
    Selecao->FClientes = CkGrp_Pesquisa[0]->isChecked();
    Selecao->FFuncionarios = CkGrp_Pesquisa[1]->isChecked();
    Selecao->FVendedores = CkGrp_Pesquisa[2]->isChecked();
    Selecao->FFornecedores = CkGrp_Pesquisa[3]->isChecked();
    Selecao->FContabilidade = CkGrp_Pesquisa[4]->isChecked();
    Selecao->FDespachanteAduaneiro = CkGrp_Pesquisa[5]->isChecked();
    Selecao->FECommerce = CkGrp_Pesquisa[6]->isChecked();
    Selecao->FStatus = quint8(CmbBox_Status->currentIndex() + 1);
    if (!BtnEd_Funcao->text().isEmpty())
        Selecao->FFuncao = BtnEd_Funcao->text().toInt();
    if (!BtnEd_Departamento->text().isEmpty())
        Selecao->FDepartamento = BtnEd_Departamento->text().toInt();
    Selecao->LoadFromDB();
}

void TfSel_Email::AdicionarAnexo(const QString &pArquivo)
{
    if (!pArquivo.isEmpty() && QFileInfo::exists(pArquivo))
        Mm_Anexo->appendPlainText(pArquivo);
}

void TfSel_Email::Enviar()
{
    if (BtnEd_EMailDe->text().trimmed().isEmpty())
        throw TExceptionValidacao(QStringLiteral("Selecione a configuração de e-mail que será usada para enviar!"));
    if (Selecao->DtSet()->IsEmpty())
        return;
    if (Selecao->SelecionadoCount() == 0)
        throw TExceptionValidacao(QStringLiteral("Selecione um ou mais endereços de e-mail para enviar a mensagem!"));
    const TEMailConfig conta = T_EMail::GetConfig(BtnEd_EMailDe->text().toInt(), nullptr);
    const QStringList falhas = Selecao->Enviar(conta, Edt_Assunto->text(), EditorHtml->GetCodigoFonte(),
                                               Mm_Anexo->toPlainText().split(QLatin1Char('\n')));
    QString texto = QStringLiteral("Processo Concluido!\r\r");
    if (!falhas.isEmpty())
        texto += QStringLiteral("Porém não foram enviado email para as seguintes contas:") + QStringLiteral("\r")
                 + falhas.join(QStringLiteral("\r"));
    TNotificador::Aviso(texto);
}
