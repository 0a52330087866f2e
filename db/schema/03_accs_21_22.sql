-- Phone bills of the accounts application for the year. The salary run only reads
-- them (the phone-bill recovery); the schema name is a setting of the program.
-- Loaded once, by scripts/db install, into a server without the schema: a table that is
-- there already stops it, so it never replaces rows. Later changes are db/upgrade steps.

CREATE DATABASE IF NOT EXISTS `accs_21_22` CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci;
ALTER DATABASE `accs_21_22` CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci;

-- tel_entry_date decides the salary period that recovers the bill.
CREATE TABLE `accs_21_22`.`acc_tel_exp` (
    `tel_bill_no`    VARCHAR(20) NOT NULL,
    `tel_entry_date` DATE        NULL DEFAULT NULL,
    PRIMARY KEY (`tel_bill_no`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- One employee's share of a bill; trans_sub_code is the employee serial and only
-- shares above 0 are recovered.
CREATE TABLE `accs_21_22`.`acc_tel_exp_trans` (
    `trans_bill_no`    VARCHAR(20) NOT NULL DEFAULT '',
    `trans_sub_code`   VARCHAR(20) NOT NULL DEFAULT '',
    `trans_deduct_amt` DOUBLE      NOT NULL DEFAULT 0,
    KEY `ix_tel_exp_trans_bill` (`trans_bill_no`),
    KEY `ix_tel_exp_trans_sub` (`trans_sub_code`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
