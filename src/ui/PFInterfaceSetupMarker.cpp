#include "ui/PFInterfaceSetupMarker.h"

#include "common/DadosGerais.h"
#include "config/SysCfgGlobals.h"
#include "ui/LinkDynamicLabel.h"
#include "ui/PF_Interface.h"

TSetupContext::TSetupContext(const TCoresSistema &pCores) : Cores(pCores)
{
    SistemaAtual = TPF_Interface::SistemaAtual();
    CopyrightAtual = TPF_Interface::CopyrightAtual();
    if (DadosGerais) {
        SistemaTouch = DadosGerais->SistemaTouch();
        SistemaTouchNew = DadosGerais->SistemaTouchNew();
        SistemaTouchFontePadrao = DadosGerais->SistemaTouchFontePadrao();
        EmpresaID = DadosGerais->EmpresaID();
    }
    Dashboard2 = Cores.Tipo == TSysTheme_Dashboard2;
    try {
        LayoutPDVTouch = GSysCfg()->Empresa(EmpresaID)->LayoutPDV == TML_PDV_Touch;
    } catch (...) {
        LayoutPDVTouch = false;
    }
    try {
        PermiteConfigurarGrid = GSysCfg()->Geral()->CfgDefault()->ParametroConfiguraGrid != TNaoConfiguraGrid;
    } catch (...) {
        PermiteConfigurarGrid = true;
    }
    Chave = MontarChave(*this);
}

QString TSetupContext::MontarChave(const TSetupContext &c)
{
    const TCoresSistema &t = c.Cores;
    auto n = [](qint64 v) { return QString::number(v); };
    const QStringList partes = {
        n(t.Tipo), t.ThemaAvancado, n(t.ThemaAvancadoOpcao), t.Descricao, n(t.CorTitulo), n(t.CorFundo),
        n(t.CorBotaoPrincipal), n(t.CorBotaoSecundario), n(t.CorBotaoOutros), n(t.CorBotaoPadrao), n(t.CorFont),
        n(t.CorFontTitulo), n(t.CorFontSecundaria), n(t.CorNotificacao), t.FontName,
        n(qint64(reinterpret_cast<quintptr>(t.ImagemInicial))), n(t.ModeloNavegacao), n(t.KeyboardSize), n(t.Flat),
        n(t.CorFonteBotaoPrincipal), n(t.CorFonteBotaoSecundario), n(t.CorFonteBotaoOutros),
        n(t.CorFonteBotaoPadrao), n(t.CorCard), n(t.CorFonteBotaoPrincipalDesabilitado),
        n(t.CorFonteBotaoSecundarioDesabilitado), n(t.CorFonteBotaoOutrosDesabilitado),
        n(t.CorFonteBotaoPadraoDesabilitado), n(t.CorReadOnly), n(t.CorFontInvertida), n(t.CorDestaque),
        n(t.CorFundoEdit), n(t.CorFonteTituloDesabilitado), n(t.CorFontMenuPrincipal), n(t.CorFontLabelDestaque),
        n(t.CorFocoEdit), n(t.ThemeActive), t.ThemeGourmetSkinName, n(t.ThemeGourmetChangeColor),
        n(t.ThemeGourmetSaturation), n(t.ThemeGourmetOption), n(t.ThemeGourmetAnimation), n(c.SistemaAtual),
        c.CopyrightAtual, n(c.SistemaTouch), n(c.SistemaTouchNew), n(c.SistemaTouchFontePadrao), n(c.EmpresaID),
        n(c.LayoutPDVTouch), n(c.PermiteConfigurarGrid),
    };
    return partes.join(QLatin1Char('|'));
}

void TSetupContext::RegistrarComponente(QObject *pComponent)
{
    if (pComponent && !ComponentesPercorridos.contains(pComponent))
        ComponentesPercorridos.append(pComponent);
}

void TSetupContext::AssociarMarcador(TPFInterfaceSetupMarker *pMarcador)
{
    Marcador = pMarcador;
}

TPFInterfaceSetupMarker::TPFInterfaceSetupMarker(QObject *AOwner, std::unique_ptr<TSetupContext> pContexto)
    : QObject(AOwner), m_contexto(std::move(pContexto))
{
    setObjectName(QStringLiteral("TPFInterfaceSetupMarker"));
    if (m_contexto)
        m_contexto->AssociarMarcador(this);
}

TPFInterfaceSetupMarker::~TPFInterfaceSetupMarker()
{
    for (const auto &c : std::as_const(m_acompanhados))
        disconnect(c);
}

TPFInterfaceSetupMarker *TPFInterfaceSetupMarker::DoComponente(QObject *pOwner)
{
    if (!pOwner)
        return nullptr;
    for (QObject *child : pOwner->children())
        if (auto *m = qobject_cast<TPFInterfaceSetupMarker *>(child))
            return m;
    return nullptr;
}

bool TPFInterfaceSetupMarker::FaseJaExecutada(QObject *pComponent, const QString &pChave, quint8 pFase) const
{
    const auto it = m_estados.constFind(pComponent);
    if (it == m_estados.constEnd())
        return false;
    if (pFase >= 10)
        return it->RecursosCriados & (1u << ((pFase - 10) % 32));
    switch (pFase) {
    case 0: return it->ChavePadrao == pChave;
    case 2: return it->ChaveDashboard2 == pChave;
    case 3: return it->ChaveSetupCompleto == pChave;
    default: return false;
    }
}

void TPFInterfaceSetupMarker::MarcarFase(QObject *pComponent, const QString &pChave, quint8 pFase)
{
    if (!pComponent || pFase == 1)
        return;
    acompanhar(pComponent);
    TPFInterfaceSetupState &s = m_estados[pComponent];
    if (pFase >= 10) {
        s.RecursosCriados |= 1u << ((pFase - 10) % 32);
        return;
    }
    switch (pFase) {
    case 0: s.ChavePadrao = pChave; break;
    case 2: s.ChaveDashboard2 = pChave; break;
    case 3: s.ChaveSetupCompleto = pChave; break;
    default: break;
    }
}

void TPFInterfaceSetupMarker::AssumirContexto(std::unique_ptr<TSetupContext> pContexto)
{
    m_contexto = std::move(pContexto);
    if (!m_contexto)
        return;
    m_contexto->AssociarMarcador(this);
    for (QObject *c : std::as_const(m_contexto->ComponentesPercorridos))
        acompanhar(c);
}

void TPFInterfaceSetupMarker::LimparEstados()
{
    m_estados.clear();
}

void TPFInterfaceSetupMarker::RegistrarComponenteAuxiliar(QObject *pComponent)
{
    if (!pComponent || m_auxiliares.contains(pComponent))
        return;
    m_auxiliares.append(pComponent);
    acompanhar(pComponent);
}

void TPFInterfaceSetupMarker::MapearComponentesAuxiliares(const QList<QObject *> &pComponentes)
{
    for (QObject *c : pComponentes)
        if (EhLinkLabel(c))
            RegistrarComponenteAuxiliar(c);
}

void TPFInterfaceSetupMarker::acompanhar(QObject *pComponent)
{
    if (m_acompanhados.contains(pComponent) || pComponent == this)
        return;
    m_acompanhados.insert(pComponent, connect(pComponent, &QObject::destroyed, this,
                                              [this, pComponent] { removido(pComponent); }));
}

void TPFInterfaceSetupMarker::removido(QObject *pComponent)
{
    m_acompanhados.remove(pComponent);
    m_estados.remove(pComponent);
    m_auxiliares.removeAll(pComponent);
    if (m_contexto)
        m_contexto->ComponentesPercorridos.removeAll(pComponent);
}
