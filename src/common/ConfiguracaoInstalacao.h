#pragma once
// Secrets of the installation: the texts the program needs at run time and
// that never live in its source or its logs. They are kept in the
// installation settings file (nx::Paths::InstallSettingsFile(),
// "nolvex-install.ini" in the base folder, UTF-8, mode 0600), section
// [SEGREDOS]:
//
//   CHAVE_CRIPTOGRAFIA     the AES key text (FIREBIRD_CRYPTO_AES, tokens)
//   TEXTO_INTERNO_CONFIG   key text of the older enciphered INI form (FIREBIRD_CRYPTO)
//   SENHA_PADRAO_BANCO     the installation's default database password
//   TEXTO_INTERNO_LOGIN    database password the login uses when the entry has none
//   TEXTO_INTERNO_USUARIO  salt of the users' access codes
//   CONSTANTE_SUBSTITUICAO the byte (0 to 255, decimal) of the older reversible
//                          password form of SYS_USUARIO.SENHA
//   TABELA_DIGITOS         ten different characters, one per decimal digit,
//                          of the simple number cipher
//   USUARIO_BANCO          the workstations' technical database account (optional)
//
// The file is read on every call, so nothing secret stays cached. A missing
// file or key raises TExceptionErroInterno naming the file and the key, never
// a value.

#include "common/Exceptions.h"

#include <QByteArray>
#include <QString>

QString GetChaveCriptografia();
QString GetTextoInternoConfig();
QString GetSenhaPadraoBanco();
QString GetTextoInternoLogin();
QString GetTextoInternoUsuario();
// Raise TExceptionErroInterno (naming the key) also for a value of the
// wrong form.
quint8 GetConstanteSubstituicao();
QString GetTabelaDigitos();

// Every byte XOR pChave, then read as WIN1252: the form in which the
// Windows installations kept hidden texts in their data.
QString DecodificaTextoInterno(const QByteArray &pBytes, quint8 pChave);

class TConfiguracaoInstalacao {
public:
    static inline const char *const Secao = "SEGREDOS";

    // Reads one key of [SEGREDOS]; raises as described above.
    static QString Ler(const QString &pChave);
    // Writes one key of [SEGREDOS] into the existing file, which stays
    // readable by its owner only; raises when the file is missing.
    static void Gravar(const QString &pChave, const QString &pValor);

    // Writes a new settings file with the given values (UTF-8, mode 0600).
    // Refuses to overwrite an existing file.
    struct TSegredos {
        QString ChaveCriptografia;
        QString TextoInternoConfig;
        QString SenhaPadraoBanco;
        QString TextoInternoLogin;
        QString TextoInternoUsuario;
        int ConstanteSubstituicao = 0;
        QString TabelaDigitos;
    };
    static void Criar(const QString &pArquivo, const TSegredos &pSegredos);
    // Fresh random values (32 random bytes each, base64; a random byte and a
    // random order of the ten digits for the two older ciphers).
    static TSegredos GerarSegredos();
};
