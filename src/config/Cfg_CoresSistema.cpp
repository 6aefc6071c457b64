#include "config/Cfg_CoresSistema.h"

#include "common/Constante.h"

#include <array>

namespace {

TCoresSistema tema(const char16_t *pNome, TSysTheme pTipo, std::array<int, 11> pCores, std::array<int, 16> pExtras)
{
    TCoresSistema t;
    t.Descricao = QString::fromUtf16(pNome);
    t.Tipo = pTipo;
    t.FontName = QStringLiteral("Tahoma");
    t.Flat = true;
    int *const cores[] = {&t.CorTitulo, &t.CorFundo, &t.CorBotaoPrincipal, &t.CorBotaoSecundario,
                          &t.CorBotaoOutros, &t.CorBotaoPadrao, &t.CorFont, &t.CorFontTitulo,
                          &t.CorFontSecundaria, &t.CorNotificacao, &t.CorDestaque};
    for (std::size_t i = 0; i < pCores.size(); ++i)
        *cores[i] = pCores[i];
    int *const extras[] = {&t.CorFonteBotaoPrincipal, &t.CorFonteBotaoSecundario, &t.CorFonteBotaoOutros,
                           &t.CorFonteBotaoPadrao, &t.CorCard, &t.CorFonteBotaoPrincipalDesabilitado,
                           &t.CorFonteBotaoSecundarioDesabilitado, &t.CorFonteBotaoOutrosDesabilitado,
                           &t.CorFonteBotaoPadraoDesabilitado, &t.CorReadOnly, &t.CorFontInvertida,
                           &t.CorFundoEdit, &t.CorFonteTituloDesabilitado, &t.CorFontMenuPrincipal,
                           &t.CorFontLabelDestaque, &t.CorFocoEdit};
    for (std::size_t i = 0; i < pExtras.size(); ++i)
        *extras[i] = pExtras[i];
    return t;
}

} // namespace

const std::vector<TCoresSistema> &TCfg_CoresSistema::Temas()
{
    static const std::vector<TCoresSistema> temas = {
    tema(u"Clássico Nolvex", TSysTheme_Padrao, {0xAA7657, 0xFADECE, 0xFFE7D2, 0xBBD1FF, 0xB9B9FF, clBtnFace, 0x000000, 0xFFFFFF, 0x000000, 0x795324, 0x8C4300}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
    tema(u"Rosa", TSysTheme_Padrao, {0x7364A1, 0xB9B3CC, 0xF9B9F8, 0xE0C1FF, 0xA8A8FF, clBtnFace, 0x000000, 0xFFFFFF, 0x000000, 0x383050, 0x990D96}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
    tema(u"Azeite", TSysTheme_Padrao, {0x537B6C, 0x72B5D1, 0xE2F5FA, 0xB0CEBC, 0xE0F2D7, clBtnFace, 0x000000, 0xFFFFFF, 0x000000, 0x20332D, 0x104E5C}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
    tema(u"Cinza", TSysTheme_Padrao, {0x757575, 0xC0C0C0, 0xDAB021, 0x74BABA, 0xAEAEFF, clBtnFace, 0x000000, 0xFFFFFF, 0x000000, 0x333333, 0x6F6F6F}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
    tema(u"Verde", TSysTheme_Padrao, {0xAA7657, 0xBFDCBE, 0xFFE7D2, 0xBBD1FF, 0x8E8EFD, clBtnFace, 0x000000, 0xFFFFFF, 0x000000, 0x984F23, 0x3C6D3A}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
    tema(u"Azul Escuro", TSysTheme_Padrao, {0xD07343, 0xFFA692, 0xFFE7D2, 0xBBD1FF, 0xB9B9FF, clBtnFace, 0x000000, 0xFFFFFF, 0x000000, 0x5F3216, 0x5F3216}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
    tema(u"Rosa Claro", TSysTheme_Padrao, {0xD07343, 0xDBDEEC, 0xFFE7D2, 0xBBD1FF, 0xB9B9FF, clBtnFace, 0x000000, 0xFFFFFF, 0x000000, 0x663517, 0x7979FF}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
    tema(u"Lílás", TSysTheme_Padrao, {0xC87828, 0xFFBFBF, 0xF5BBF7, 0xFFEFBD, 0xB9B9FF, clBtnFace, 0x000000, 0xFFFFFF, 0x000000, 0x8A5009, 0xE445E9}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
    tema(u"Cinza Claro", TSysTheme_Padrao, {0xC87828, 0xD3D3D3, 0xF5BBF7, 0xDDF9FF, 0xCBBFFF, clBtnFace, 0x000000, 0xFFFFFF, 0x000000, 0x764407, 0x919191}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
    tema(u"Bege", TSysTheme_Padrao, {0xAA7657, 0xD3E0E4, 0xFFE7D2, 0xBBD1FF, 0x8E8EFD, clBtnFace, 0x000000, 0xFFFFFF, 0x000000, 0xC5662E, 0x7CA4AF}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
    tema(u"Amarelo Claro", TSysTheme_Padrao, {0xAA7657, 0xC0ECFE, 0xFFE7D2, 0xBBD1FF, 0x8E8EFD, clBtnFace, 0x000000, 0xFFFFFF, 0x000000, 0xA45526, 0x038DC9}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
    tema(u"Laranja", TSysTheme_Padrao, {0x3D58BA, 0x5EAEFF, 0x8FEAF1, 0xBBD1FF, 0x4DE0FF, clBtnFace, 0x000000, 0xFFFFFF, 0x000000, 0x053DFA, 0x3C67FB}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
    tema(u"Clássico Farmacia", TSysTheme_Padrao, {0xA37A42, 0xDBC5A6, 0xCFB189, 0xD2E9FF, 0xCCCCFF, clBtnFace, 0x000000, 0xFFFFFF, 0x000000, 0x2F0000, 0x97713E}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
    tema(u"Ocean Blue", TSysTheme_Dashboard2, {0x9D692E, 0xFDF9F4, 0xE0BF96, 0xF5EADD, 0x9D692E, 0xF5EADD, 0x363636, 0x9D693E, 0xFFFFFF, 0x9D692E, 0x149BF0}, {0x232323, 0x232323, 0xFFFFFF, 0x232323, 0xFFFFFF, 0x8A8A8A, 0xB2B2B2, 0xB2B2B2, 0xB2B2B2, 0xF5EADD, 0xFFFFFF, 0xFFFFFF, 0xD2A06A, 0xFFFFFF, 0x9D692E, 0xF5EADD}),
    tema(u"Red Velvet", TSysTheme_Dashboard2, {0x2F2F9D, 0xF8F8FF, 0xA3A5E4, 0xDDDEF4, 0x2F2F9D, 0xDDDEF4, 0x363636, 0x2F2F8D, 0xFFFFFF, 0x2F2F9D, 0xFFFFFF}, {0x232323, 0x232323, 0xFFFFFF, 0x232323, 0xFFFFFF, 0x8A8A8A, 0xB2B2B2, 0xB2B2B2, 0xB2B2B2, 0xD8D8F3, 0xFFFFFF, 0xFFFFFF, 0x7979D7, 0xFFFFFF, 0x2F2F9D, 0xD8D8F3}),
    tema(u"Neo Classic", TSysTheme_Dashboard2, {0xA16F53, 0xFADECE, 0xFFF5EC, 0xBBD1FF, 0xB9B9FF, clBtnFace, 0x363636, 0x363637, 0xFFFFFF, 0x795324, 0xB9B9FF}, {0x232323, 0x232323, 0x232323, 0x232323, 0xFDFAF7, 0x8A8A8A, 0x8A8A8A, 0x8A8A8A, 0x8A8A8A, 0xDDDEF4, 0xFFFFFF, 0xFFFFFF, 0xF0D1BF, 0xFFFFFF, 0x363636, 0xC0DCC0}),
    tema(u"Cerise Pink", TSysTheme_Dashboard2, {0x6A00D5, 0xF3E8FF, 0xFFFFFF, 0xE8D2FF, 0x8161A2, 0xE1C4FF, 0x363636, 0xC993FF, 0xFFFFFF, 0x6A00D5, 0xFFFFFF}, {0x8357B0, 0x5F00BF, 0xFFFFFF, 0x68359A, 0xFDFBFF, 0xA4A4A6, 0xA4A4A6, 0xE4CCFC, 0xA4A4A6, 0xE6CCFF, 0xFFFFFF, 0xFFFFFF, 0xC993FF, 0xFFFFFF, 0x620CB8, 0xE6CCFF}),
    tema(u"Sherbet Racer", TSysTheme_Dashboard2, {0x514AB8, 0xEEEDFE, 0x90BAF8, 0x9EEAF8, 0xA0DEC6, clBtnFace, 0x282828, 0x658638, 0xFFFFFF, 0x4D84DE, 0x4B42BC}, {0x1C1C1C, 0x1C1C1C, 0x1C1C1C, 0x1C1C1C, 0xFBFAFF, 0xA3A3A3, 0xAAAAAA, 0xAAAAAA, 0x828282, 0xC4C0FB, 0xFFFFFF, 0xFFFFFF, 0xD8D5F8, 0xFFFFFF, 0x3A329B, 0xB7B2F7}),
    tema(u"Bioluminesce", TSysTheme_Dashboard2, {0x53370B, 0xF7F1DD, 0x9C650D, 0xD4B53B, 0x503606, 0xDCCA78, 0x363636, 0x53371B, 0xFFFFFF, 0x53370B, 0xFFFFFF}, {0xFFFFFF, 0x363636, 0xFFFFFF, 0x363636, 0xFDFBF4, 0xC2AA84, 0xF0DB8B, 0x707070, 0xF2E9C4, 0xDDCA78, 0xFFFFFF, 0xFFFFFF, 0x87642B, 0xFFFFFF, 0x56370F, 0xF4EFDC}),
    tema(u"Champagne Dreams", TSysTheme_Dashboard2, {0x565E93, 0xEBF6FF, 0x6560A9, 0x9DABDC, 0x565E93, 0x9EB9F2, 0x363636, 0x565E94, 0xFFFFFF, 0x565E93, 0xFFFFFF}, {0xFFFFFF, 0x363636, 0xFFFFFF, 0x363636, 0xFBFDFF, 0xA39FD4, 0xE5E4E3, 0x848BB5, 0xE5E4E3, 0x9FB9F1, 0xFFFFFF, 0xFFFFFF, 0x99A9DD, 0xFFFFFF, 0x404670, 0xC5DAEF}),
    tema(u"Snake Eyes", TSysTheme_Dashboard2, {0x1E4A36, 0xDBF7F0, 0x3E7564, 0x20B798, 0x2A6347, 0x1E4936, 0x363636, 0x1D4835, 0xFFFFFF, 0x1F4C37, 0xFFFFFF}, {0xFFFFFF, 0x363636, 0xFFFFFF, 0xFFFFFF, 0xF4FDFB, 0xA4A4A6, 0xE5E4E3, 0xA4A4A6, 0x929294, 0x6FCCAE, 0xFFFFFF, 0xFFFFFF, 0x55AA91, 0xFFFFFF, 0x23553A, 0x6BC8AA}),
    tema(u"Gray Storm", TSysTheme_Dashboard2, {0x303030, 0xF8F8F8, 0x303030, 0xE0E0E0, 0x707070, 0xFFFFFF, 0x363636, 0x202020, 0xFFFFFF, 0x303030, 0xFFFFFF}, {0xF8F8F8, 0x363636, 0xF8F8F8, 0x363636, 0xFFFFFF, 0x7D7D7D, 0xA8A8A8, 0xA8A8A8, 0xD0D0D0, 0xE0E0E0, 0xFFFFFF, 0xFFFFFF, 0x707070, 0xFFFFFF, 0x303030, 0xF0F0F0}),
    tema(u"Dragon Egg", TSysTheme_Dashboard2, {0x923162, 0xF9F2F4, 0x8D7F33, 0xD8B5C1, 0xDCCF89, 0x996E7D, 0x363636, 0xAE991D, 0xFFFFFF, 0x923162, 0xFFFFFF}, {0xFFFFFF, 0x772850, 0x65580F, 0xFFFFFF, 0xFCF7F9, 0x696969, 0x8A8A8A, 0x8A8A8A, 0x5B5B5B, 0xE1B2C2, 0xFFFFFF, 0xFFFFFF, 0xC992A4, 0xFFFFFF, 0x772850, 0xE9D1D9}),
    tema(u"Chili Peppers", TSysTheme_Dashboard2, {0x4D38C9, 0xF2F1FB, 0x6558B5, 0x685BB0, 0x513BD4, 0x716D8D, 0x363636, 0x5F46F6, 0xFFFFFF, 0x5F46F5, 0xFFFFFF}, {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xF8F7FD, 0xC2B6FC, 0xCCC3F7, 0xAA9DF5, 0x9999A0, 0xB8B3E7, 0xFFFFFF, 0xFFFFFF, 0xCCC7F7, 0xFFFFFF, 0x352590, 0xDDDAF8}),
    tema(u"Nightmare", TSysTheme_Dashboard2, {0x65310E, 0xF5E9E0, 0x83766C, 0x947661, 0x895834, 0xB17244, 0x363636, 0xA06A34, 0xFFFFFF, 0x65310E, 0xFFFFFF}, {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xF9F4F1, 0x5B5B5B, 0x5B5B5B, 0xBCBCBC, 0xBCBCBC, 0xE1B691, 0xFFFFFF, 0xFFFFFF, 0xE9CFB8, 0xFFFFFF, 0x65310E, 0xE9CFB8}),
    tema(u"Volcano", TSysTheme_Dashboard2, {0x0253B3, 0xEBF2FC, 0x0655C0, 0x2B60AF, 0x0258BC, 0x446A9C, 0x363636, 0x0471EC, 0xFFFFFF, 0x0471EC, 0xFFFFFF}, {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xD6D6D6, 0xD6D6D6, 0xD6D6D6, 0xD6D6D6, 0xB1CDF7, 0xFFFFFF, 0xFFFFFF, 0x73AFFF, 0xFFFFFF, 0x014594, 0xD6E5FC}),
    };
    return temas;
}

const std::vector<TCfg_CoresSistema::TColunaCor> &TCfg_CoresSistema::ColunasCores()
{
    static const std::vector<TColunaCor> colunas = {
        {"COR_TITULO", &TCoresSistema::CorTitulo},
        {"COR_FUNDO", &TCoresSistema::CorFundo},
        {"COR_FONT_TITULO", &TCoresSistema::CorFontTitulo},
        {"COR_BOTAO_PRINCIPAL", &TCoresSistema::CorBotaoPrincipal},
        {"COR_BOTAO_SECUNDARIO", &TCoresSistema::CorBotaoSecundario},
        {"COR_BOTAO_OUTROS", &TCoresSistema::CorBotaoOutros},
        {"COR_BOTAO_PADRAO", &TCoresSistema::CorBotaoPadrao},
        {"COR_FONT", &TCoresSistema::CorFont},
        {"COR_FONT_SECUNDARIA", &TCoresSistema::CorFontSecundaria},
        {"COR_NOTIFICACAO", &TCoresSistema::CorNotificacao},
        {"COR_DESTAQUE", &TCoresSistema::CorDestaque},
    };
    return colunas;
}

const QStringList &TCfg_CoresSistema::Captions(const QString &pColuna)
{
    static const QStringList tipo = {QStringLiteral("Padrao"), QStringLiteral("Avancado (Será desativado em breve)"),
                                     QStringLiteral("AlphaControls"), QStringLiteral("Dashboard 2.0")};
    static const QStringList navegacao = {QStringLiteral("Abas"), QStringLiteral("Lista")};
    static const QStringList menu = {QStringLiteral("Automático"), QStringLiteral("Sim"), QStringLiteral("Não")};
    static const QStringList nenhum;
    if (pColuna.compare(QLatin1String("TIPO"), Qt::CaseInsensitive) == 0)
        return tipo;
    if (pColuna.compare(QLatin1String("MODELO_NAVEGACAO"), Qt::CaseInsensitive) == 0)
        return navegacao;
    if (pColuna.compare(QLatin1String("MENU_DINAMICO"), Qt::CaseInsensitive) == 0)
        return menu;
    return nenhum;
}

QString TCfg_CoresSistema::GetText(const QString &pColuna, const QVariant &pValor)
{
    if (pValor.isNull())
        return {};
    return CaptionEnumerado(Captions(pColuna), pValor.toInt());
}

int TCfg_CoresSistema::SetText(const QString &pColuna, const QString &pTexto)
{
    return Captions(pColuna).indexOf(pTexto);
}

QStringList TCfg_CoresSistema::ListaTemas(bool pEdicaoGenerica)
{
    QStringList lista{QStringLiteral("Customizado")};
    for (const TCoresSistema &t : Temas())
        if (pEdicaoGenerica || t.Tipo != TSysTheme_Dashboard2)
            lista << t.Descricao;
    return lista;
}

TCfg_CoresSistema::TTemaSalvo TCfg_CoresSistema::TemaSalvo(int pPosicaoLista)
{
    if (pPosicaoLista < 1 || pPosicaoLista > int(Temas().size()))
        return {};
    return {pPosicaoLista - 1, Temas().at(std::size_t(pPosicaoLista - 1)).Tipo};
}
